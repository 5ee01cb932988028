#pragma once
// "Wire AWG": the data of a wire gauge from the component database and the voltage drop
// along a run of that wire.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserWireAWG final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserWireAWG(QWidget* parent);

private:
    void cboWireAWGSelect();
    void btnawg_computeClick();
};

}  // namespace tx
