#pragma once
// "Air Core Coil": a single-layer air-wound solenoid's inductance, self-capacitance,
// self-resonance and Q from its winding, and the turns for a wanted inductance.
#include "calculators/kit/calculator_form.h"
#include "core/components/air_coil.h"

#include <optional>

namespace tx {

class TUserAirCoil final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserAirCoil(QWidget* parent);

private:
    void rgac_spacingClick();
    void cboac_wireSelect();
    void btnac_computeClick();
    void btnac_turnsClick();

    // The winding as typed (turns too when `withTurns`); nothing when an input is bad.
    std::optional<AirCoilWinding> readWinding(bool withTurns) const;
    void refuse(const CoilInputError& error);
};

}  // namespace tx
