#pragma once
// "Tuned Circuit": six questions about an LC tank, each with only the inputs it needs.
#include "calculators/kit/calculator_form.h"
#include "core/circuits/circuit.h"

#include <optional>

namespace tx {

class TUserTunedCircuit final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserTunedCircuit(QWidget* parent);

private:
    void RadioGroup1Click();
    void btnComputeClick();

    std::optional<Circuit> tank_;  // the tank of the last answer that names both L and C
};

}  // namespace tx
