#pragma once
// "LM317 Regulator": of R1, R2 and the output voltage the user fills in two and "Compute"
// finds the third.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserLM317 final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserLM317(QWidget* parent);

private:
    void btnComputeClick();
    void btnClearClick();
};

}  // namespace tx
