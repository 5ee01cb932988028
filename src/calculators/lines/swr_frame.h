#pragma once
// "SWR": standing wave ratio from a pair of voltages, currents, powers or impedances.
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserSWR final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserSWR(QWidget* parent);

private:
    void rgswr_typeClick();
    void bnt_swr_calcClick();
};

}  // namespace tx
