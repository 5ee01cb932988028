#include "core/numbers/monotonic_root.h"

#include <algorithm>
#include <cmath>

namespace tx {

double monotonicRoot(const std::function<double(double)>& value, double target, double lo, double hi, double start) {
    // g(y) = ln(value(e^y) / target) is close to linear in y for the lines and coils here.
    const auto g = [&](double y) { return std::log(value(std::exp(y)) / target); };
    double a = std::log(lo), b = std::log(hi);
    double ga = g(a), gb = g(b);
    if (ga == 0) return lo;
    if (gb == 0) return hi;
    double y = std::clamp(std::log(start), a, b);
    double gy = g(y);
    double yPrev = std::fabs(ga) < std::fabs(gb) ? a : b;
    double gPrev = yPrev == a ? ga : gb;
    for (int i = 0; i < 200 && std::fabs(gy) > 1e-12 && b - a > 4e-16 * std::max(1.0, std::fabs(b)); ++i) {
        if ((gy < 0) == (ga < 0)) {
            a = y;
            ga = gy;
        } else {
            b = y;
            gb = gy;
        }
        double next = gy != gPrev ? y - gy * (y - yPrev) / (gy - gPrev) : (a + b) / 2;
        if (!(next > a && next < b) || std::fabs(gy) > std::fabs(gPrev) / 2) next = (a + b) / 2;
        yPrev = y;
        gPrev = gy;
        y = next;
        gy = g(y);
    }
    return std::exp(y);
}

}  // namespace tx
