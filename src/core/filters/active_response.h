#pragma once
// The response curve of an active filter: the gain of its two designed stages with ideal
// op-amps, from the element values, at fixed sample frequencies.
#include "core/filters/active_filter_design.h"
#include "core/filters/filter_circuit.h"

#include <string>
#include <vector>

namespace tx {

// One point of a curve: frequency in Hz, response in dB.
struct TFilterPoints {
    double x = 0, y = 0;
};

// A curve with its description and nominal axis ranges.
struct TFilter {
    std::string Description;
    int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    std::vector<TFilterPoints> points;
};

// 20 log10 |H1(j w) H2(j w)| at f (Hz) of the circuit's stages wired as `type`: unity-gain
// Sallen-Key low pass (R1, R2 in series to the + input, C1 from their junction to the
// output, C2 from + to ground), its high-pass dual (C1, C2 in series, R1 from their
// junction to the output, R2 from + to ground), or multiple-feedback band pass (R1 input,
// R2 to ground, C1 to the output, C2 to the - input, R3 feedback).
double activeGainDb(const FilterCircuit& circuit, ActiveFilterType type, double f);

// The curve: low pass at f = 0, 10, ... 299,990 Hz (30,000 points); high and band pass at
// f = 1, 11, ... 99,991 Hz (10,000 points). Description and ranges as the designer labels them.
TFilter activeResponse(const FilterCircuit& circuit, ActiveFilterType type);

}  // namespace tx
