#pragma once
// "Attenuator": a resistive pad (Pi, Tee, bridged Tee or minimum-loss L) between two
// impedances, its resistors as designed or snapped to a standard series, the heat in each for
// the input power, and the loss and match of the parts shown; the pad drawn with its values.
#include "calculators/kit/calculator_form.h"
#include "core/circuits/attenuator_pad.h"

namespace tx {

class TUserAttenuator final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserAttenuator(QWidget* parent);

private:
    PadType padType() const;
    void showShape();
    void compute();
    void showPad(const Pad& designed, const Pad& shown, double inputWatts, bool snapped);
    void refuse(const QString& message, const QString& input);
};

}  // namespace tx
