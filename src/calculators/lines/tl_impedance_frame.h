#pragma once
// "Transmission Line Impedance": characteristic impedance of coax, open-wire, shielded-pair
// and microstrip lines from their dimensions.
#include "calculators/kit/calculator_form.h"
#include "core/lines/line_impedance.h"

namespace tx {

class TUserTLImp final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserTLImp(QWidget* parent);

private:
    void gblt_linetypeClick();
    void btnTL_coax_computeClick();
    void btntl_parallel_computeClick();
    void btnTL_Shield_ComputeClick();
    void btntl_micro_computeClick();
    void showLine(const LineImpedance& z);
};

}  // namespace tx
