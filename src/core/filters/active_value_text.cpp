#include "core/filters/active_value_text.h"

#include "core/numbers/numbers.h"

namespace tx {

std::string activeCapacitanceText(double c) {
    if (c <= 1e-10) return formatFloat("%.2f", c * 1e12) + " pF";
    if (c <= 1e-7) return formatFloat("%.2f", c * 1e9) + " nF";
    return formatFloat("%.2f", c * 1e6) + " uF";
}

std::string activeResistanceText(double r) {
    if (r < 1000) return formatFloat("%.2f", r) + " \u03A9";
    return formatFloat("%.2f", r / 1000) + " K\u03A9";
}

}  // namespace tx
