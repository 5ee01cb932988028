#pragma once
// "Class E Amplifier": a single-ended class-E stage with its output pi network and
// second-harmonic trap, from eight inputs.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserClassE final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserClassE(QWidget* parent);

private:
    void btnCalcClick();
};

}  // namespace tx
