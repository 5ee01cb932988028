#pragma once
// Signal gain and loss, and conversions between watts and dBm.
#include <string_view>

namespace tx {

enum class GainUnit { Decibel = 0, Percent = 1 };

struct GainLossResult {
    long double output;  // Pout = k * Pin (plus Pin for a percentage)
    long double loss;    // the change in the other unit: percent for a dB gain, dB for a percentage
    long double k;
};

// Applies a gain (positive) or loss (negative) alpha (in dB or percent) to the input power or
// energy, in whatever unit the input is in.
GainLossResult gainLoss(long double input, long double alpha, GainUnit unit);

// power is in the unit whose size in watts is `unitFactor` (0.001 for milliwatts); dBm are
// decibels above one milliwatt.
long double wattsToDbm(double power, double unitFactor);
double dbmToWatts(double dbm, double unitFactor);

// The text as a double with the regional settings; throws std::invalid_argument
// "'<text>' is not a valid floating point value for Double type" when it is not one.
double convertToDouble(std::string_view text);

}  // namespace tx
