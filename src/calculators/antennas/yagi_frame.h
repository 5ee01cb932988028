#pragma once
// "Yagi Antenna": a fixed four-element wide-band Yagi scaled to a frequency, with its NEC deck.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserYagi final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserYagi(QWidget* parent);

private:
    void cboUOMSelect();
    void Button1Click();
    void btnYagiNecClick();

    double frequency_ = 0;
};

}  // namespace tx
