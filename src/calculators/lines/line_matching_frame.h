#pragma once
// "Transmission Line Matching": a series section of another surge impedance that matches a
// complex load, its length and its distance from the load.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserTLM final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserTLM(QWidget* parent);

private:
    void tlm_btnCalcClick();
};

}  // namespace tx
