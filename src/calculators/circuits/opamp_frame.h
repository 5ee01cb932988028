#pragma once
// "Opamps": the gain equation of an inverting and a non-inverting stage; of Rin, Rf, the
// input and the output voltage the user leaves one empty and "Calculate" finds it.
#include "calculators/kit/calculator_form.h"
#include "core/circuits/opamp.h"

namespace tx {

class TUserOpAMp final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserOpAMp(QWidget* parent);

    // The look and the control names of one stage.
    struct StageLayout {
        OpAmpStage kind;
        QString title, schematic, rinCaption;
        QString rin, rinUnit, rf, rfUnit, vin, vout, gain, calculate, clear;
    };

private:
    void calculate(const StageLayout& stage);
    void clear(const StageLayout& stage);
};

}  // namespace tx
