#pragma once
// "Elliptic Filter": a fifth-order elliptic (Cauer) LC low-pass filter from tables of
// normalised values, with the component values editable over the schematic, the notch
// and 3 dB frequencies, standard capacitors and the LTspice export.
#include "calculators/filters/ladder_frame.h"

namespace tx {

class TUserElliptical final : public EditableLadderFrame {
    Q_OBJECT
public:
    explicit TUserElliptical(QWidget* parent);

    long double FC() const { return FC_; }  // 3 dB cut-off, MHz

private:
    void btnComputeClick();
    void btn5CapsClick();
    void CheckBox1Click();
    void btnExportClick();
    void ShowNotchesAndResponse();
    void ComputeResponse() override;

    // Setters: store the value and show it (a notch frequency, the cut-off).
    void SetFO(size_t k, long double value) override;
    void SetFC(long double value);

    // The 3 dB cut-off found in the response (MHz).
    long double FC_ = 0;
};

}  // namespace tx
