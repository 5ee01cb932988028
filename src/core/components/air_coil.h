#pragma once
// A single-layer air-core solenoid of round copper wire: its inductance, self-capacitance,
// self-resonance and Q at a working frequency, and the turns for a wanted inductance. SI units.
#include "core/numbers/input_error.h"

namespace tx {

enum class CoilDiameterKind { Mean, Former };  // wire centre to wire centre, or the former inside
enum class CoilSpacingKind { Length, Pitch };  // winding length end to end, or turn-to-turn pitch

// The input a refusal is about, so that the caller can name it and put the focus there.
enum class CoilField { Diameter, Turns, Spacing, Wire, Frequency, Inductance };

using CoilInputError = InputError<CoilField>;

struct AirCoilWinding {
    double diameter = 0;  // m, as diameterKind says
    CoilDiameterKind diameterKind = CoilDiameterKind::Mean;
    double turns = 0;    // may be fractional
    double spacing = 0;  // m, as spacingKind says; a length is measured over the wire, end to end
    CoilSpacingKind spacingKind = CoilSpacingKind::Pitch;
    double wire = 0;  // wire diameter, m
};

struct AirCoil {
    double meanDiameter = 0;               // m
    double pitch = 0;                      // m
    double length = 0;                     // m, the current sheet's N p
    double inductance = 0;                 // H: Nagaoka's current sheet less Rosa's round-wire correction
    double sheetInductance = 0;            // H: the current sheet alone
    double wheeler = 0;                    // H: Wheeler's current-sheet formula, for comparison
    bool wheelerOutsideRange = false;      // l <= 0.4 D, where Wheeler's formula was not meant to go
    double wireLength = 0;                 // m
    double selfCapacitance = 0;            // F, Medhurst
    bool capacitanceOutsideRange = false;  // l / D outside Medhurst's 0.1 ... 50 (the end value used)
    double selfResonance = 0;              // Hz, 1 / (2 pi sqrt(L C))
    double apparentInductance = 0;         // H at the working frequency, L / (1 - (f / SRF)^2)
    double qUpperBound = 0;                // skin effect only: proximity lowers the real Q
    double qEstimate = 0;                  // Geffe's empirical estimate
    bool qEstimateOutsideRange = false;    // l / D outside Geffe's 0.1 ... 5 (the end value used)
};

// Throws CoilInputError for a diameter, wire or frequency <= 0, fewer than one turn, a
// former-diameter coil that leaves no room, a pitch below the wire diameter ("The turns would
// overlap") and a working frequency at or above the self-resonance ("The coil is above its
// self-resonance here").
AirCoil computeAirCoil(const AirCoilWinding& winding, double frequency);

struct CoilTurns {
    double turns = 0;                 // fractional
    double wholeTurns = 0;            // the nearest whole number of turns, at least 1
    double wholeTurnsInductance = 0;  // H at wholeTurns
};

// The turns for a wanted inductance at the winding's pitch (winding.turns is ignored; the
// spacing must be a pitch). Throws CoilInputError for the winding's refusals, a wanted
// inductance <= 0 or below one turn's.
CoilTurns turnsForInductance(const AirCoilWinding& winding, double inductance);

}  // namespace tx
