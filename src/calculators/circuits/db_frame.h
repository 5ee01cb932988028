#pragma once
// "dB Calculator": applies a gain or loss in dB or percent to a power or energy while the
// user types, and converts between watts (in a chosen unit) and dBm.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserDB final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserDB(QWidget* parent);

private:
    void CalculateGainLoss();
    void cboTypeSelect();
    void cboPowerSelect();
    void cboPower1Select();
    void Button1Click();
    void Button2Click();
    void Watts2dBm();
    void dBm2Watts();

    double PowerUnitFactor = 1.0;  // watts per unit of cboPower1
    int LastConversion = -1;       // 0 watts to dBm, 1 dBm to watts, -1 none yet
};

}  // namespace tx
