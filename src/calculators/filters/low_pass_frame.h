#pragma once
// "Low Pass Filter": a fifth-order LC low-pass filter for 50 ohms, redesigned on every
// keystroke in the frequency edit, with its response chart and LTspice export.
#include "calculators/kit/calculator_form.h"
#include "core/filters/ladder_response.h"

namespace tx {

class TUserLowPass final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserLowPass(QWidget* parent);

    // The 3 dB frequency (MHz) found by the last response analysis; not displayed.
    long double FC() const { return FC_; }

private:
    void gbFilterClick();
    void edFreqChange();
    void btnPlotClick();
    void btnExportClick();
    void Design();
    void ShowComponents();
    void ComputeResponse();

    ResponseList response_;
    long double FC_ = 0;
};

}  // namespace tx
