#include "core/lines/microstrip.h"

#include <cmath>
#include <numbers>

namespace tx {

namespace hammerstad {

double exponentA(double u) {
    const double u4 = u * u * u * u;
    return 1 + std::log((u4 + (u / 52) * (u / 52)) / (u4 + 0.432)) / 49 + std::log(1 + std::pow(u / 18.1, 3)) / 18.7;
}

double exponentB(double er) { return 0.564 * std::pow((er - 0.9) / (er + 3), 0.053); }

double effectivePermittivity(double u, double er) {
    return (er + 1) / 2 + (er - 1) / 2 * std::pow(1 + 10 / u, -exponentA(u) * exponentB(er));
}

double airImpedance(double u) {
    const double f = 6 + (2 * std::numbers::pi - 6) * std::exp(-std::pow(30.666 / u, 0.7528));
    return kEta0 / (2 * std::numbers::pi) * std::log(f / u + std::sqrt(1 + (2 / u) * (2 / u)));
}

}  // namespace hammerstad

namespace {

void checkSubstrate(const MicrostripGeometry& g, double frequency) {
    requireSubstrate(g.er, g.h, LineField::Height, "substrate height", frequency);
    requireThickness(g.t, g.h, "substrate");
}

// Z0 and eps_eff at u with the thickness tn = t/h; tn = 0 bypasses the correction (its
// delta-u is 0 times infinity there).
LineMode microstripMode(double u, double tn, double er, double frequency) {
    using namespace hammerstad;
    if (tn == 0)
        return lineMode(airImpedance(u) / std::sqrt(effectivePermittivity(u, er)), effectivePermittivity(u, er),
                        frequency);
    const double coth = 1 / std::tanh(std::sqrt(6.517 * u));
    const double du1 = tn / std::numbers::pi * std::log(1 + 4 * std::numbers::e / (tn * coth * coth));
    const double dur = (1 + 1 / std::cosh(std::sqrt(er - 1))) / 2 * du1;
    const double u1 = u + du1, ur = u + dur;
    const double eUr = effectivePermittivity(ur, er);
    const double z0 = airImpedance(ur) / std::sqrt(eUr);
    const double ratio = airImpedance(u1) / airImpedance(ur);
    return lineMode(z0, eUr * ratio * ratio, frequency);
}

bool outsideRange(double u, double er) { return u < 0.01 || u > 100 || er > 128; }

// Wheeler's width for z0 at zero thickness, the search's start.
double wheelerStart(double z0, double er) {
    const double a = std::exp(z0 * std::sqrt(er + 1) / 42.4) - 1;
    return 8 * std::sqrt(a * (7 + 4 / er) / 11 + (1 + 1 / er) / 0.81) / a;
}

}  // namespace

LineResult analyseMicrostrip(const MicrostripGeometry& g, double frequency) {
    checkSubstrate(g, frequency);
    requirePositive(g.w, LineField::Width, "width");
    const double u = g.w / g.h;
    return {microstripMode(u, g.t / g.h, g.er, frequency), outsideRange(u, g.er)};
}

WidthSynthesis synthesiseMicrostrip(const MicrostripGeometry& g, double z0, double frequency) {
    checkSubstrate(g, frequency);
    requirePositive(z0, LineField::Impedance, "impedance");
    const double tn = g.t / g.h;
    const auto impedance = [&](double u) { return microstripMode(u, tn, g.er, frequency).z0; };
    const double start = wheelerStart(z0, g.er);
    const double u = solveWidth(impedance, z0, kNarrowestRatio, kWidestRatio, std::isfinite(start) ? start : 1);
    return {u * g.h, {microstripMode(u, tn, g.er, frequency), outsideRange(u, g.er)}};
}

}  // namespace tx
