#pragma once
// "Radio Horizion": line-of-sight distance and radio horizon for an antenna height.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserRadioHorizion final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserRadioHorizion(QWidget* parent);

private:
    void cboDistanceSelect();
    void cboHeightUnitSelect();
    void btnCalculateClick();
    void btnResetClick();
};

}  // namespace tx
