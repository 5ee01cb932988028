#pragma once
// "Class E Amplifier": a single-ended class-E stage with its output pi network and
// second-harmonic trap, from eight inputs.
#include "calculators/kit/calculator_form.h"
#include "core/circuits/circuit.h"

#include <optional>

namespace tx {

class TUserClassE final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserClassE(QWidget* parent);

private:
    void btnCalcClick();

    std::optional<Circuit> output_;  // the output network last designed
};

}  // namespace tx
