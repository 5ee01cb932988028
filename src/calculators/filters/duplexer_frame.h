#pragma once
// "Duplexer": a diplexer of complementary low-pass and high-pass ladders of 3, 5, 7 or 9
// elements for a corner frequency and an impedance, every inductance in uH and capacitance
// in pF.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserDuplexer final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserDuplexer(QWidget* parent);

private:
    void rgPolesClick();
    void btnComputeClick();
};

}  // namespace tx
