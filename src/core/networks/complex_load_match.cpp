#include "core/networks/complex_load_match.h"

#include "core/numbers/constants.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tx {
namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool isFinite(std::complex<double> z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// 1/z, with an infinite z giving 0 and a zero one an infinite result (an open and a short).
std::complex<double> invert(std::complex<double> z) {
    if (!isFinite(z)) return 0.0;
    if (z == 0.0) return kInfinity;
    return 1.0 / z;
}

double omegaOf(double f) { return static_cast<double>(kTwoPi) * f; }

// The immittance of a part whose kind `grows` has j·omega·value (the other kind
// -j/(omega·value)): an inductor's impedance, a capacitor's admittance.
std::complex<double> immittance(const ReactivePart& part, double omega, PartKind grows) {
    if (part.kind == PartKind::None) return 0.0;
    return {0, part.kind == grows ? omega * part.value : -1 / (omega * part.value)};
}

// The part of immittance j·v at omega: `grows` for v > 0, the other kind for v < 0.
ReactivePart partOfImmittance(double v, double omega, PartKind grows) {
    const PartKind other = grows == PartKind::Inductor ? PartKind::Capacitor : PartKind::Inductor;
    if (v > 0) return {grows, v / omega};
    if (v < 0) return {other, -1 / (omega * v)};
    return {};
}

bool sameValue(const ReactivePart& a, const ReactivePart& b) {
    return a.kind == b.kind && std::abs(a.value - b.value) <= 1e-9 * std::abs(a.value);
}

// Two solutions of at most one part each are the same circuit whatever their topology.
bool sameSinglePart(const LSolution& a, const LSolution& b) {
    const auto parts = [](const LSolution& s) {
        return (s.series.kind != PartKind::None) + (s.shunt.kind != PartKind::None);
    };
    return parts(a) <= 1 && parts(b) <= 1 && sameValue(a.series, b.series) && sameValue(a.shunt, b.shunt);
}

// What one solution needs of the load at f.
struct MatchPoint {
    std::complex<double> load;
    double f, r0;
};

// A part the match does without (|Gamma| <= 1e-12 when it is left out) is no part: a load a
// hair's breadth from a boundary circle, or from R0 itself, would otherwise get a part of
// huge or vanishing value.
void dropNeedlessParts(LSolution& s, const MatchPoint& at) {
    for (ReactivePart* part : {&s.series, &s.shunt}) {
        if (part->kind == PartKind::None) continue;
        LSolution without = s;
        (part == &s.series ? without.series : without.shunt) = {};
        if (reflectionMagnitude(inputImpedance(without, at.load, at.f), at.r0) <= 1e-12) *part = {};
    }
}

void add(std::vector<LSolution>& solutions, LTopology topology, double x, double b, const MatchPoint& at) {
    const double omega = omegaOf(at.f);
    LSolution s{topology, LForm::NoNetwork, partOfReactance(x, omega), partOfSusceptance(b, omega)};
    dropNeedlessParts(s, at);
    s.form = formOf(s.series, s.shunt);
    for (const LSolution& known : solutions)
        if (sameSinglePart(known, s)) return;
    solutions.push_back(s);
}

}  // namespace

std::complex<double> seriesImpedance(const ReactivePart& part, double omega) {
    return immittance(part, omega, PartKind::Inductor);
}

std::complex<double> shuntAdmittance(const ReactivePart& part, double omega) {
    return immittance(part, omega, PartKind::Capacitor);
}

ReactivePart partOfReactance(double x, double omega) { return partOfImmittance(x, omega, PartKind::Inductor); }

ReactivePart partOfSusceptance(double b, double omega) { return partOfImmittance(b, omega, PartKind::Capacitor); }

std::string_view lFormName(LForm form) {
    switch (form) {
        case LForm::LowPass:
            return "low-pass";
        case LForm::HighPass:
            return "high-pass";
        case LForm::BothL:
            return "both-L";
        case LForm::BothC:
            return "both-C";
        case LForm::SingleElement:
            return "single element";
        case LForm::NoNetwork:
            break;
    }
    return "no network";
}

LForm formOf(const ReactivePart& series, const ReactivePart& shunt) {
    if (series.kind == PartKind::None && shunt.kind == PartKind::None) return LForm::NoNetwork;
    if (series.kind == PartKind::None || shunt.kind == PartKind::None) return LForm::SingleElement;
    if (series.kind == PartKind::Inductor) return shunt.kind == PartKind::Capacitor ? LForm::LowPass : LForm::BothL;
    return shunt.kind == PartKind::Inductor ? LForm::HighPass : LForm::BothC;
}

void checkMatchInputs(std::complex<double> load, double f, double r0) {
    if (!(load.real() > 0) || !isFinite(load))
        throw std::invalid_argument("A lossless network cannot match a load whose resistance is not positive");
    if (!(f > 0) || !std::isfinite(f)) throw std::invalid_argument("The frequency must be positive");
    if (!(r0 > 0) || !std::isfinite(r0)) throw std::invalid_argument("The source resistance must be positive");
    const double size = std::abs(load) / r0;
    if (!(size >= 1e-100 && size <= 1e100))
        throw std::range_error("The load lies too far from the source resistance to be matched");
}

// Pozar, Microwave Engineering §5.1, in forms that never divide by a part that may vanish:
// series first, t = ±sqrt(GL/R0 - GL²), B = t - BL, X = t·R0/GL; shunt first,
// s = ±sqrt(RL·(R0 - RL)), X = s - XL, B = s/(RL·R0). Where the difference of a sign would
// cancel it is taken as a quotient, so a load on the r = 1 or g = 1 circle gives an exact zero.
std::vector<LSolution> lNetworkSolutions(std::complex<double> load, double f, double r0) {
    checkMatchInputs(load, f, r0);
    const double rl = load.real(), xl = load.imag();
    const MatchPoint at{load, f, r0};
    const double m2 = rl * rl + xl * xl;  // |ZL|²
    const double bl = -xl / m2;
    std::vector<LSolution> solutions;

    // |ZL|² - R0·RL: its sign says whether the series-first form exists; within its rounding
    // error of zero the load lies on the g = 1 circle.
    double ds = std::fma(xl, xl, rl * (rl - r0));
    if (std::abs(ds) <= 4 * kEpsilon * (xl * xl + std::abs(rl * (rl - r0)))) ds = 0;

    if (ds >= 0) {
        const double tm = std::sqrt(rl * ds / r0) / m2;
        for (const double sign : {1.0, -1.0}) {
            const double t = sign * tm;
            const double b = (t != 0 && (t > 0) == (bl > 0)) ? (rl - r0) / (r0 * m2 * (t + bl)) : t - bl;
            add(solutions, LTopology::SeriesFirst, t * r0 * m2 / rl, b, at);
            if (tm == 0) break;
        }
    }
    const double dp = rl * (r0 - rl);
    if (dp >= 0) {
        const double sm = std::sqrt(dp);
        for (const double sign : {1.0, -1.0}) {
            const double s = sign * sm;
            const double x = (s != 0 && (s > 0) == (xl > 0)) ? -ds / (s + xl) : s - xl;
            add(solutions, LTopology::ShuntFirst, x, s / (rl * r0), at);
            if (sm == 0) break;
        }
    }
    for (const LSolution& s : solutions)
        for (const ReactivePart& part : {s.series, s.shunt})
            if (part.kind != PartKind::None && !std::isnormal(part.value))
                throw std::range_error("The parts lie beyond the range of the calculation at this frequency");
    return solutions;
}

std::complex<double> inputImpedance(const LSolution& solution, std::complex<double> load, double f) {
    const double omega = omegaOf(f);
    const std::complex<double> zs = seriesImpedance(solution.series, omega);
    const std::complex<double> yp = shuntAdmittance(solution.shunt, omega);
    if (solution.topology == LTopology::SeriesFirst) return zs + invert(invert(load) + yp);
    return invert(invert(load + zs) + yp);
}

double reflectionMagnitude(std::complex<double> zin, double r0) {
    if (!isFinite(zin)) return 1;
    return std::abs(zin - r0) / std::abs(zin + r0);
}

double swrOfReflection(double magnitude) { return magnitude < 1 ? (1 + magnitude) / (1 - magnitude) : kInfinity; }

}  // namespace tx
