#pragma once
// "Moxon Antenna": the five dimensions of a Moxon rectangle in four units, with its NEC deck.
#include "calculators/kit/calculator_form.h"
#include "core/antennas/moxon.h"

namespace tx {

class TUserMoxon final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserMoxon(QWidget* parent);

private:
    void Button1Click();
    void btnMoxonNecClick();
    void showNecRefusal(const QString& refusal);

    MoxonDesign design_;
    double wireDiameterMetres_ = 0;
};

}  // namespace tx
