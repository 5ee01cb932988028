#include "core/lines/coplanar.h"

#include "core/numbers/elliptic_integrals.h"

#include <cmath>
#include <numbers>

namespace tx {
namespace {

void checkCoplanar(const CoplanarGeometry& g, double frequency) {
    requireSubstrate(g.er, g.h, LineField::Height, "substrate height", frequency);
    requirePositive(g.s, LineField::Gap, "gap");
}

// ln of sinh z and cosh z with e^z taken out: ln(sinh z) = z + lnScaledSinh(z). The moduli
// below cancel the exponentials by hand, so that nothing overflows for strips a thousand
// heights wide or underflows for wide gaps.
double lnScaledSinh(double z) { return std::log(-std::expm1(-2 * z) / 2); }
double lnScaledCosh(double z) { return std::log1p(std::exp(-2 * z)) - std::numbers::ln2; }

// K(k) / K(k') from ln k and ln k'. Either modulus may lie below the double range; there
// K(k) = ln(4 / k') to O(k'^2), so the limit form is exact to double precision.
double modulusRatio(double lnK, double lnKp) {
    constexpr double kLn4 = 2 * std::numbers::ln2;
    if (lnKp < -30) return 2 / std::numbers::pi * (kLn4 - lnKp);
    if (lnK < -30) return std::numbers::pi / 2 / (kLn4 - lnK);
    return ellipticRatio(std::exp(lnK), std::exp(lnKp));
}

// Z0 and eps_eff for a strip w, gap s, height h. Every complementary modulus comes from the
// geometry, not from sqrt(1 - k^2), so that nothing cancels as k tends to 1.
std::pair<double, double> coplanarLine(double w, double s, double h, double er, bool lowerGround) {
    const double q0 = ellipticRatio(w / (w + 2 * s), 2 * std::sqrt(s * (w + s)) / (w + 2 * s));
    const double x = std::numbers::pi * w / (4 * h), y = std::numbers::pi * (w + 2 * s) / (4 * h);
    // ln of sqrt(sinh(y - x) sinh(y + x)) / sinh y, the common part of both complements.
    const double lnRoot = (lnScaledSinh(y - x) + lnScaledSinh(y + x)) / 2 - lnScaledSinh(y);
    if (lowerGround) {
        // k3 = tanh x / tanh y, k3' = sqrt(sinh(y - x) sinh(y + x)) / (cosh x sinh y).
        const double lnK3 = lnScaledSinh(x) + lnScaledCosh(y) - lnScaledCosh(x) - lnScaledSinh(y);
        const double q3 = modulusRatio(lnK3, lnRoot - x - lnScaledCosh(x));
        const double eeff = (q0 + er * q3) / (q0 + q3);
        return {kEta0 / 2 / (std::sqrt(eeff) * (q0 + q3)), eeff};
    }
    // k1 = sinh x / sinh y, k1' = sqrt(sinh(y - x) sinh(y + x)) / sinh y.
    const double q1 = modulusRatio(x - y + lnScaledSinh(x) - lnScaledSinh(y), lnRoot);
    const double eeff = 1 + (er - 1) / 2 * q1 / q0;
    return {kEta0 / 4 / (std::sqrt(eeff) * q0), eeff};
}

}  // namespace

LineResult analyseCoplanar(const CoplanarGeometry& g, double frequency) {
    checkCoplanar(g, frequency);
    requirePositive(g.w, LineField::Width, "width");
    const auto [z0, eeff] = coplanarLine(g.w, g.s, g.h, g.er, g.lowerGround);
    return {lineMode(z0, eeff, frequency), false};
}

WidthSynthesis synthesiseCoplanar(const CoplanarGeometry& g, double z0, double frequency) {
    checkCoplanar(g, frequency);
    requirePositive(z0, LineField::Impedance, "impedance");
    const auto impedance = [&](double u) { return coplanarLine(u * g.h, g.s, g.h, g.er, g.lowerGround).first; };
    const double u = solveWidth(impedance, z0, kNarrowestRatio, kWidestRatio, g.s / g.h);
    const auto [z, eeff] = coplanarLine(u * g.h, g.s, g.h, g.er, g.lowerGround);
    return {u * g.h, {lineMode(z, eeff, frequency), false}};
}

}  // namespace tx
