#pragma once
// "Standard Values": the E6 ... E192 values around a target (below, above, nearest), the best
// two parts in series and in parallel and the best three in any arrangement, the colour bands
// of the nearest value; and the value and tolerance of given colour bands.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserStandardValues final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserStandardValues(QWidget* parent);

private:
    void find();
    void readBands();
    void showBandCount();
};

}  // namespace tx
