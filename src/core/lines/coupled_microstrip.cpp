#include "core/lines/coupled_microstrip.h"

#include "core/lines/microstrip.h"

#include <cmath>

namespace tx {
namespace {

void checkCoupled(const CoupledMicrostripGeometry& g, double frequency) {
    requireSubstrate(g.er, g.h, LineField::Height, "substrate height", frequency);
    requirePositive(g.s, LineField::Gap, "gap");
}

struct Modes {
    double z0e, z0o, ee, eo;
};

// The static even- and odd-mode impedances and permittivities at u = w/h, g = s/h.
Modes coupledModes(double u, double g, double er) {
    using namespace hammerstad;
    const double es = effectivePermittivity(u, er);
    const double z01 = airImpedance(u);  // the single line's Z0 times sqrt(eps_s)
    const double zs = z01 / std::sqrt(es);

    const double v = u * (20 + g * g) / (10 + g * g) + g * std::exp(-g);
    const double ee = (er + 1) / 2 + (er - 1) / 2 * std::pow(1 + 10 / v, -exponentA(v) * exponentB(er));

    const double ao = 0.7287 * (es - (er + 1) / 2) * (1 - std::exp(-0.179 * u));
    const double bo = 0.747 * er / (0.15 + er);
    const double co = bo - (bo - 0.207) * std::exp(-0.414 * u);
    const double d0 = 0.593 + 0.694 * std::exp(-0.562 * u);
    const double eo = ((er + 1) / 2 + ao - es) * std::exp(-co * std::pow(g, d0)) + es;

    const double q1 = 0.8695 * std::pow(u, 0.194);
    const double q2 = 1 + 0.7519 * g + 0.189 * std::pow(g, 2.31);
    const double g10 = std::pow(g, 10);
    const double q3 =
        0.1975 + std::pow(16.6 + std::pow(8.4 / g, 6), -0.387) + std::log(g10 / (1 + std::pow(g / 3.4, 10))) / 241;
    const double q4 = 2 * q1 / q2 / (std::exp(-g) * std::pow(u, q3) + (2 - std::exp(-g)) * std::pow(u, -q3));
    const double q5 = 1.794 + 1.14 * std::log(1 + 0.638 / (g + 0.517 * std::pow(g, 2.43)));
    const double q6 =
        0.2305 + std::log(g10 / (1 + std::pow(g / 5.8, 10))) / 281.3 + std::log(1 + 0.598 * std::pow(g, 1.154)) / 5.1;
    const double q7 = (10 + 190 * g * g) / (1 + 82.3 * g * g * g);
    const double q8 = std::exp(-6.5 - 0.95 * std::log(g) - std::pow(g / 0.15, 5));
    const double q9 = std::log(q7) * (q8 + 1 / 16.5);
    const double q10 = q4 - q5 / q2 * std::pow(u, q6 * std::pow(u, -q9));

    const double z0e = zs * std::sqrt(es / ee) / (1 - z01 / kEta0 * q4);
    const double z0o = zs * std::sqrt(es / eo) / (1 - z01 / kEta0 * q10);
    return {z0e, z0o, ee, eo};
}

CoupledLineResult coupledResult(double u, double g, double er, double frequency) {
    const Modes m = coupledModes(u, g, er);
    CoupledLineResult r;
    r.even = lineMode(m.z0e, m.ee, frequency);
    r.odd = lineMode(m.z0o, m.eo, frequency);
    r.zdiff = 2 * m.z0o;
    r.zcomm = m.z0e / 2;
    r.outsideTestedRange = u < 0.1 || u > 10 || g < 0.1 || g > 10 || er > 18;
    return r;
}

}  // namespace

CoupledLineResult analyseCoupledMicrostrip(const CoupledMicrostripGeometry& g, double frequency) {
    checkCoupled(g, frequency);
    requirePositive(g.w, LineField::Width, "width");
    return coupledResult(g.w / g.h, g.s / g.h, g.er, frequency);
}

CoupledMicrostripSynthesis synthesiseCoupledMicrostrip(const CoupledMicrostripGeometry& g, double zdiff,
                                                       double frequency) {
    checkCoupled(g, frequency);
    requirePositive(zdiff, LineField::Impedance, "impedance");
    const double gn = g.s / g.h;
    const auto differential = [&](double u) { return 2 * coupledModes(u, gn, g.er).z0o; };
    const double u = solveWidth(differential, zdiff, 1e-2, 1e2, 1);
    return {u * g.h, coupledResult(u, gn, g.er, frequency)};
}

}  // namespace tx
