#pragma once
// Resistive attenuator pads between a source impedance Z1 and a load impedance Z2. The
// attenuation A is the transducer loss 10 log10(Pavailable / Pload) with both ports matched;
// the equal-impedance forms are written in the voltage ratio K = 10^(A/20), the unequal ones
// in the power ratio K^2.
#include "core/components/e_series.h"
#include "core/numbers/input_error.h"

#include <vector>

namespace tx {

enum class PadType { Pi, Tee, BridgedTee, MinimumLossL };

enum class PadNode { Input, Output, Middle, Ground };

// The input a refusal is about, so that a form can put the focus there.
enum class PadInput { Attenuation, InputImpedance, OutputImpedance, InputPower };
using PadInputError = InputError<PadInput>;

struct PadResistor {
    // R1 on the input (Z1) side, R2 the series or bridge arm, R3 on the output (Z2) side,
    // R4 the bridged Tee's shunt.
    int number = 0;
    double ohms = 0;
    PadNode a = PadNode::Input, b = PadNode::Ground;
};

struct Pad {
    PadType type = PadType::Pi;
    double z1 = 0, z2 = 0;
    // Ascending by number. A minimum-loss L pad has its series R2 and the shunt across the
    // lower impedance (R1 or R3); a Pi or Tee designed at the minimum loss is that L pad,
    // without the arm that would be open (Pi) or shorted (Tee).
    std::vector<PadResistor> resistors;

    const PadResistor* resistor(int number) const;  // nullptr when the pad has no such resistor
};

// 20 log10(sqrt(r) + sqrt(r - 1)) with r = Zhigh / Zlow; 0 for equal impedances. Throws
// PadInputError for an impedance that is not a finite number above 0.
double minimumLossDb(double z1, double z2);

// The pad of the given type. The L pad takes no attenuation (its loss is minimumLossDb).
// Throws PadInputError with the message to show for: an attenuation or impedance that
// is not a finite number above 0; a bridged Tee between unequal impedances; an L pad between
// equal ones; a Pi or Tee below the minimum loss; an attenuation whose power ratio overflows;
// a resistance that overflows or underflows.
Pad designPad(PadType type, double attenuationDb, double z1, double z2);

// Every resistor replaced by the nearest value of the series by ratio.
Pad snapPad(const Pad& pad, ESeries series);

}  // namespace tx
