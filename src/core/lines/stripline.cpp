#include "core/lines/stripline.h"

#include "core/numbers/elliptic_integrals.h"

#include <cmath>
#include <numbers>

namespace tx {
namespace {

constexpr double kPi = std::numbers::pi;

void checkStripline(const StriplineGeometry& g, double frequency) {
    requireSubstrate(g.er, g.b, LineField::GroundSpacing, "ground spacing", frequency);
    requireThickness(g.t, g.b, "ground spacing");
}

// Cohn: Z0 = eta0 / (4 sqrt(er)) K(k) / K(k'), k = sech(pi w / 2b), k' = tanh(pi w / 2b).
double cohnImpedance(double wb, double er) {
    const double x = kPi * wb / 2;
    return kEta0 / (4 * std::sqrt(er)) * ellipticRatio(1 / std::cosh(x), std::tanh(x));
}

// The modulus of nome q, (theta2(q) / theta3(q))^2 (Whittaker and Watson, A Course of Modern
// Analysis, ch. 21); q <= e^-pi here, so twelve terms are exact to double precision.
double modulusOfNome(double q) {
    double theta2 = 0, theta3 = 1;
    for (int n = 0; n < 12; ++n) {
        theta2 += 2 * std::pow(q, (n + 0.5) * (n + 0.5));
        theta3 += 2 * std::pow(q, double(n + 1) * (n + 1));
    }
    const double r = theta2 / theta3;
    return r * r;
}

// The exact inverse of Cohn's form: R = K(k) / K(k').
double cohnWidth(double z0, double er) {
    const double r = 4 * std::sqrt(er) * z0 / kEta0;
    if (r <= 1) return 2 / kPi * std::acosh(1 / modulusOfNome(std::exp(-kPi / r)));
    return 2 / kPi * std::atanh(modulusOfNome(std::exp(-kPi * r)));
}

// Wheeler 1978, x = t/b > 0, wb = w/b.
double wheelerImpedance(double wb, double x, double er) {
    const double m = 2 / (1 + 2.0 / 3 * x / (1 - x));
    const double dw =
        x / (kPi * (1 - x)) * (1 - std::log(std::pow(x / (2 - x), 2) + std::pow(0.0796 * x / (wb + 1.1 * x), m)) / 2);
    const double wPrime = wb / (1 - x) + dw;
    const double n = 8 / (kPi * wPrime);
    return kEta0 / (4 * kPi * std::sqrt(er)) * std::log(1 + 4 / (kPi * wPrime) * (n + std::sqrt(n * n + 6.27)));
}

double striplineImpedance(double wb, double x, double er) {
    return x == 0 ? cohnImpedance(wb, er) : wheelerImpedance(wb, x, er);
}

bool outsideRange(double wb, double x) { return x > 0 && (wb / (1 - x) > 10 || x > 0.25); }

}  // namespace

LineResult analyseStripline(const StriplineGeometry& g, double frequency) {
    checkStripline(g, frequency);
    requirePositive(g.w, LineField::Width, "width");
    const double wb = g.w / g.b, x = g.t / g.b;
    return {lineMode(striplineImpedance(wb, x, g.er), g.er, frequency), outsideRange(wb, x)};
}

WidthSynthesis synthesiseStripline(const StriplineGeometry& g, double z0, double frequency) {
    checkStripline(g, frequency);
    requirePositive(z0, LineField::Impedance, "impedance");
    const double x = g.t / g.b;
    const auto impedance = [&](double wb) { return striplineImpedance(wb, x, g.er); };
    double wb = 0;
    if (x == 0) {
        wb = cohnWidth(z0, g.er);
        // The exact inverse answers outside the searched widths too: refuse there alike.
        if (!(wb >= kNarrowestRatio && wb <= kWidestRatio))
            refuseImpedance(impedance(kWidestRatio), impedance(kNarrowestRatio));
    } else {
        wb = solveWidth(impedance, z0, kNarrowestRatio, kWidestRatio, cohnWidth(z0, g.er));
    }
    return {wb * g.b, {lineMode(striplineImpedance(wb, x, g.er), g.er, frequency), outsideRange(wb, x)}};
}

}  // namespace tx
