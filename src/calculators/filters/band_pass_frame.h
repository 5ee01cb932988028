#pragma once
// "Band Pass Filter": a fifth-order LC band-pass filter of five resonators, with the
// component values editable over the schematic, standard capacitors, the response chart
// and the LTspice export.
#include "calculators/filters/ladder_frame.h"

namespace tx {

class TUserBandPass final : public EditableLadderFrame {
    Q_OBJECT
public:
    explicit TUserBandPass(QWidget* parent);

private:
    void rgFamilyClick();
    void rgRippleClick();
    void btnComputeClick();
    void btnStdCapsClick();
    void btnExportClick();
    void Design();
    void ComputeResponse() override;

    // Setters: store the value and show it (the resonant frequency label, the impedance labels).
    void SetFO(size_t k, long double value) override;
    void SetZimp(long double value);
};

}  // namespace tx
