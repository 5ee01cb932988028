#pragma once
// Interim: four significant digits with an SI prefix, until the shared units formatter lands.
#include "core/numbers/numbers.h"

#include <QString>

#include <cmath>

namespace tx {

inline QString siText(double value, const QString& unit) {
    static const char* const kPrefixes[] = {"p", "n", "\u00B5", "m", "", "k", "M", "G", "T"};
    int step = 4;
    double m = value;
    if (m != 0 && std::isfinite(m)) {
        step = 4 + static_cast<int>(std::floor(std::log10(std::abs(m)) / 3));
        step = step < 0 ? 0 : step > 8 ? 8 : step;
        m = value / std::pow(1000.0, step - 4);
        if (std::abs(m) >= 999.95 && step < 8) {
            ++step;
            m /= 1000;
        }
    }
    const double a = std::abs(m);
    const char* pattern = a >= 99.995 ? "%.1f" : a >= 9.9995 ? "%.2f" : "%.3f";
    return QString::fromStdString(formatFloat(pattern, m)) + " " + kPrefixes[step] + unit;
}

}  // namespace tx
