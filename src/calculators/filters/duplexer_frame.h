#pragma once
// "Duplexer": a diplexer of complementary low-pass and high-pass ladders of 3, 5, 7 or 9
// elements for a corner frequency and an impedance, every inductance in uH and capacitance
// in pF.
#include "calculators/kit/calculator_form.h"
#include "calculators/kit/designed_circuit.h"

#include <optional>

namespace tx {

class TUserDuplexer final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserDuplexer(QWidget* parent);

private:
    void rgPolesClick();
    void btnComputeClick();
    void showValues();
    DesignedCircuits designed() const;

    std::optional<FilterCircuit> diplexer_;  // the design shown, until the number of poles changes
    int poles_ = 0;
};

}  // namespace tx
