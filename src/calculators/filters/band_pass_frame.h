#pragma once
// "Band Pass Filter": a fifth-order LC band-pass filter of five resonators, with the
// component values editable over the schematic, standard capacitors, the response chart
// and the LTspice export.
#include "calculators/filters/ladder_frame.h"
#include "calculators/kit/form_description.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tx {

class TUserBandPass final : public EditableLadderFrame {
    Q_OBJECT
public:
    explicit TUserBandPass(QWidget* parent);

    // The frame's controls as a form description names them, for its report, Tab order and replay.
    const form::Description& description() const;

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

    QGroupBox* rgFamily_;
    QGroupBox* rgRipple_;
    QLineEdit* edFC_;
    QLineEdit* edBW_;
    QLineEdit* edZimp_;
    QPushButton* btnStdCaps_;
    QPushButton* btnCompute_;
    std::array<QLabel*, 5> lblFO_{};
    QLabel* lblZimpIn_;
    QLabel* lblZimpOut_;
};

}  // namespace tx
