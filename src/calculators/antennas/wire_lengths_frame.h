#pragma once
// "Antenna 2": the length of one of eight antenna types from a lower to an upper band edge
// by a fixed increment, in a chosen unit, saved as RTF in the Documents folder or printed.
#include "calculators/kit/calculator_form.h"

#include <string>
#include <vector>

namespace tx {

class TUserAntenna2 final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserAntenna2(QWidget* parent);

private:
    void rgAnt2TypeClick();
    void gbAnt2UOMClick();
    void btnAnt2ComputeClick();
    void btnAnt2SaveClick();
    void btnAnt2PrintClick();
    void enableInput();

    std::vector<std::string> lines_;
};

}  // namespace tx
