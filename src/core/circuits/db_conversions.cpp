#include "core/circuits/db_conversions.h"

#include "core/numbers/numbers.h"
#include "core/numbers/quoted_input.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace tx {

GainLossResult gainLoss(long double input, long double alpha, GainUnit unit) {
    GainLossResult r{};
    if (unit == GainUnit::Decibel) {
        r.k = std::pow(10.0L, alpha / 10);
        r.output = input * r.k;
        r.loss = (r.output - input) / input * 100;
    } else {
        r.k = alpha / 100;
        r.output = input * r.k + input;
        r.loss = 10 * std::log10(r.output / input);
    }
    return r;
}

long double wattsToDbm(double power, double unitFactor) {
    return 10 * std::log10(static_cast<long double>(power) * unitFactor) + 30;
}

double dbmToWatts(double dbm, double unitFactor) {
    return static_cast<double>(std::pow(10.0L, dbm / 10.0L) / 1000 / unitFactor);
}

double convertToDouble(std::string_view text) {
    const auto value = parseDouble(text);
    if (!value)
        throw std::invalid_argument(
            format("'%s' is not a valid floating point value for %s type", {quotedInput(text), std::string("Double")}));
    return *value;
}

}  // namespace tx
