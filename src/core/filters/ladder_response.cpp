#include "core/filters/ladder_response.h"

#include "core/complex/complex.h"
#include "core/numbers/constants.h"

#include <cmath>

namespace tx {
namespace {

constexpr long double kSweepStart = 1000000;
constexpr long double kSweepStop = 30000000;
constexpr long double kSweepStep = 10000;

TComplex capacitor(long double omega, long double c, double r = 0) {
    return TComplex::From(r, static_cast<double>(-1 / (omega * c)));
}

TComplex inductor(long double omega, long double l, double r = 0) {
    return TComplex::From(r, static_cast<double>(omega * l));
}

TComplex parallel(const TComplex& a, const TComplex& b) { return (a * b) / (a + b); }

const TComplex& zero() {
    static const TComplex value = TComplex::From(0, 0);
    return value;
}

// Source voltage over load voltage of the ladder x1 ... x6 (series impedances and shunt
// admittances alternating), by the continuant v(k) = v(k-2) + v(k-1) x(k).
TComplex voltageRatio(const std::array<TComplex, 6>& x) {
    static const TComplex one = TComplex::From(1, 0);
    TComplex before = zero();
    TComplex last = one;
    for (const TComplex& xk : x) {
        TComplex next = before + last * xk;
        before = last;
        last = next;
    }
    return last;
}

// Calls point(f) for every sweep frequency in Hz, stepping by repeated addition (the
// caller has emptied the list).
template <typename Point>
void sweep(ResponseList& list, Point point) {
    list.reserve(kSweepPoints);
    for (long double f = kSweepStart; f <= kSweepStop; f += kSweepStep) point(f);
}

double swrFromLoss(double loss, double cap) {
    const double lin = std::pow(10.0, loss / 20);
    const double swr = 1 / lin;
    return swr > cap ? cap : swr;
}

double reflectionOf(const TComplex& load, const TComplex& zin) {
    const double reflection = ((load - zin) / (load + zin)).Z;
    return (reflection >= 1 || reflection <= 0) ? 0.99 : reflection;
}

// A low-pass or elliptic record: loss, capped SWR, phase and reflection.
TFrec lowPassRecord(long double f, const TComplex& k, double reflection) {
    const double loss = -20 * std::log10(k.Z);
    constexpr double kSwrCap = 10;
    return {static_cast<double>(f / 1000000), loss, swrFromLoss(loss, kSwrCap), 0, k.Degree, reflection};
}

}  // namespace

void analyseLowPass(const LowPassLadder& p, ResponseList& list) {
    list.clear();
    const TComplex load = TComplex::From(p.r, 0);
    const TComplex loadAdmittance = TComplex::Inverse(load);
    sweep(list, [&](long double f) {
        const long double omega = kTwoPi * f;
        const TComplex c1 = capacitor(omega, p.c1), c2 = capacitor(omega, p.c2), c3 = capacitor(omega, p.c3);
        const TComplex l1 = inductor(omega, p.l1), l2 = inductor(omega, p.l2);
        const TComplex k = voltageRatio(
            {zero(), TComplex::Inverse(c1), l1, TComplex::Inverse(c2), l2, TComplex::Inverse(c3) + loadAdmittance});
        TComplex z = parallel(load, c3);
        z = parallel(z + l2, c2);
        const TComplex zin = parallel(z + l1, c1);
        list.push_back(lowPassRecord(f, k, reflectionOf(load, zin)));
    });
}

void analyseElliptic(const EllipticLadder& p, ResponseList& list) {
    list.clear();
    const TComplex load = TComplex::From(static_cast<double>(p.r), 0);
    const TComplex loadAdmittance = TComplex::Inverse(load);
    sweep(list, [&](long double f) {
        const long double omega = kTwoPi * f;
        const TComplex c1 = capacitor(omega, p.c[0]), c2 = capacitor(omega, p.c[1]), c3 = capacitor(omega, p.c[2]),
                       c4 = capacitor(omega, p.c[3]), c5 = capacitor(omega, p.c[4]);
        const TComplex l1 = inductor(omega, p.l[0]), l2 = inductor(omega, p.l[1]);
        const TComplex trap1 = parallel(l1, c2), trap2 = parallel(l2, c4);
        const TComplex k = voltageRatio({zero(), TComplex::Inverse(c1), trap1, TComplex::Inverse(c3), trap2,
                                         TComplex::Inverse(c5) + loadAdmittance});
        TComplex z = parallel(load, c5);
        z = parallel(z + trap2, c3);
        const TComplex zin = parallel(z + trap1, c1);
        list.push_back(lowPassRecord(f, k, reflectionOf(load, zin)));
    });
}

void analyseBandPass(const BandPassLadder& p, std::mt19937_64& random, ResponseList& list) {
    list.clear();
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const TComplex loadAdmittance = TComplex::Inverse(TComplex::From(static_cast<double>(p.r), 0));
    sweep(list, [&](long double f) {
        const long double omega = kTwoPi * f;
        std::array<TComplex, 5> c, l;
        for (size_t i = 0; i < 5; ++i) c[i] = capacitor(omega, p.c[i], uniform(random) / 1000);
        for (size_t i = 0; i < 5; ++i) l[i] = inductor(omega, p.l[i], uniform(random) / 1000);
        const TComplex k =
            voltageRatio({c[0] + l[0], TComplex::Inverse(l[1]) + TComplex::Inverse(c[1]), c[2] + l[2],
                          TComplex::Inverse(l[3]) + TComplex::Inverse(c[3]), c[4] + l[4], loadAdmittance});
        double loss = -20 * std::log10(k.Z);
        if (loss > 0) loss = -loss;
        constexpr double kSwrCap = 15;
        list.push_back({static_cast<double>(f / 1000000), loss, swrFromLoss(loss, kSwrCap), 0, k.Degree, 0});
    });
}

std::optional<double> lowPassCutoff(const ResponseList& list) {
    for (const TFrec& r : list)
        if (r.loss <= -3.0) return r.Frequency;
    return std::nullopt;
}

std::optional<double> ellipticCutoff(const ResponseList& list) {
    for (const TFrec& r : list)
        if (r.loss > -3.1 && r.loss <= -3.0) return r.Frequency;
    return std::nullopt;
}

}  // namespace tx
