#pragma once
// "Custom Transmission Lines": the spacing of a home-made open-wire line for a required
// impedance and conductor.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserCustomTransmission final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserCustomTransmission(QWidget* parent);

private:
    void btnComputeClick();
};

}  // namespace tx
