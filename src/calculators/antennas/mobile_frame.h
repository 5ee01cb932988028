#pragma once
// "Mobile Antenna": the base loading coil of a mobile HF whip shorter than a quarter wave.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserMobile final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserMobile(QWidget* parent);

private:
    void btnComputeClick();
};

}  // namespace tx
