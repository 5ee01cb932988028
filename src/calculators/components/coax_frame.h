#pragma once
// "Coaxial Cable": the data of a cable type picked from the component database.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserCoax final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserCoax(QWidget* parent);

private:
    void cboCoaxTypeSelect();
};

}  // namespace tx
