#pragma once
// The IEC 60062 colour code of leaded resistors: 4 bands (two digits, multiplier, tolerance)
// or 5 bands (three digits, multiplier, tolerance).
#include "core/components/e_series.h"
#include "core/numbers/input_error.h"

#include <span>
#include <string_view>
#include <vector>

namespace tx {

// Black ... White are the digits 0 ... 9 and the multipliers 10^0 ... 10^9; Gold, Silver and
// Pink the multipliers 10^-1, 10^-2 and 10^-3.
enum class BandColour { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver, Pink };

// "Black" ... "Pink".
std::string_view bandColourName(BandColour colour);

// 4 bands for E6 to E24, 5 for E48 and up.
int bandCount(ESeries series);

// The bands of a value: 4 with gold (+-5 %), 5 with brown (+-1 %). Throws std::invalid_argument
// for a value that is not a finite number above 0, has more significant figures than the
// digits carry, or needs a multiplier beyond pink (10^-3) or white (10^9).
std::vector<BandColour> colourBands(double ohms, int bands);

struct BandReading {
    double ohms = 0;
    double tolerancePercent = 0;
};

// A refusal of given bands, naming the band it is about (1 for the first).
using BandError = InputError<int>;

// The value and tolerance of 4 or 5 bands. Throws BandError with the message to show for
// bands that name no value: a black first band, a colour without a digit in a digit
// place, a colour without a tolerance in the last place.
BandReading readColourBands(std::span<const BandColour> bands);

}  // namespace tx
