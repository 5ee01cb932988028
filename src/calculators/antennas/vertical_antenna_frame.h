#pragma once
// "Antenna 1": a table of vertical-antenna lengths for 22 bands in a chosen unit, saved as
// RTF in the Documents folder or printed.
#include "calculators/kit/calculator_form.h"

#include <string>
#include <vector>

namespace tx {

class TusrAntenna1 final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TusrAntenna1(QWidget* parent);

private:
    void rgbWaveLenghtClick();
    void rgbMeasureClick();
    void btnAnt1SaveClick();
    void btnAnt1PrintClick();
    void rebuild();

    std::vector<std::string> lines_;
};

}  // namespace tx
