#include "core/components/toroid.h"

#include "core/numbers/constants.h"

#include <cmath>

namespace tx {
namespace {

// The turns for an inductance on a core: N = sqrt(L * 1000 / AL).
long double turnsFor(long double lMicroHenry, long double al) { return std::sqrt(lMicroHenry * 1000 / al); }

// One of the five values: where the solver stores it and where it marks it assigned.
struct Quantity {
    long double ResonanceValues::*value;
    bool ResonanceAssigned::*assigned;
};
constexpr Quantity kF{&ResonanceValues::F, &ResonanceAssigned::F};
constexpr Quantity kL{&ResonanceValues::L, &ResonanceAssigned::L};
constexpr Quantity kC{&ResonanceValues::C, &ResonanceAssigned::C};
constexpr Quantity kZ{&ResonanceValues::Z, &ResonanceAssigned::Z};
constexpr Quantity kT{&ResonanceValues::T, &ResonanceAssigned::T};

// The named formulas of the resonance solver; each sets its result at once.
struct Resonance {
    ResonanceValues& v;
    long double al;
    ResonanceAssigned assigned;

    void ZfromFL() { set(kZ, kTwoPi * v.F * v.L); }
    void CfromFZ() { set(kC, 1000000.0L / (2 * v.F * v.Z * kPi)); }
    void TfromL() { set(kT, turnsFor(v.L, al)); }
    void LfromT() { set(kL, al * v.T * v.T / 1000); }
    void ZfromFC() { set(kZ, 1 / (kTwoPi * v.F * (v.C * 0.000001L))); }
    void LfromZF() { set(kL, v.Z / (kTwoPi * v.F)); }
    void FfromLC() { set(kF, 1000 / (std::sqrt(v.L * v.C) * kTwoPi)); }
    void FfromZL() { set(kF, v.Z / (kTwoPi * v.L)); }
    void FfromCZ() { set(kF, 1000000.0L / (kTwoPi * v.C * v.Z)); }
    void CfromFZ2() { set(kC, 1000000.0L / (kTwoPi * v.F * v.Z)); }

    void set(Quantity q, long double x) {
        v.*q.value = x;
        assigned.*q.assigned = true;
    }
};

LMatch completeMatch(long double fMHz, long double xl, long double xc, long double al) {
    LMatch m;
    m.xl = xl;
    m.xc = xc;
    m.l = xl / (kTwoPi * fMHz);
    m.c = 1000000.0L / (kTwoPi * fMHz * xc);
    m.turns = turnsFor(m.l, al);
    return m;
}

}  // namespace

ResonanceAssigned solveResonance(ResonanceValues& v, long double al) {
    Resonance r{v, al, {}};
    if (v.F != 0) {
        if (v.L > 0) {
            r.ZfromFL();
            r.CfromFZ();
            r.TfromL();
        }
        if (v.C > 0) {
            r.ZfromFC();
            r.LfromZF();
            r.TfromL();
        }
        if (v.Z > 0) {
            r.LfromZF();
            r.CfromFZ();
            r.TfromL();
        }
        if (v.T > 0) {
            r.LfromT();
            r.ZfromFL();
            r.CfromFZ();
        }
    } else if (v.L != 0) {
        r.TfromL();
        if (v.C > 0) {
            r.FfromLC();
            r.ZfromFL();
        }
        if (v.Z > 0) {
            r.FfromZL();
            r.CfromFZ2();
        }
    } else if (v.C != 0) {
        if (v.Z > 0) {
            r.FfromCZ();
            r.LfromZF();
            r.TfromL();
        }
        if (v.T > 0) {
            r.LfromT();
            r.FfromLC();
            r.ZfromFL();
        }
    } else if (v.Z != 0) {
        if (v.T != 0) {
            r.LfromT();
            r.FfromZL();
            r.CfromFZ();
        }
    } else if (v.T != 0) {
        r.LfromT();
    }
    return r.assigned;
}

LMatch lowPassMatch(long double fMHz, long double z1, long double z2, long double al) {
    const long double xl = std::sqrt(z1 * z2 - z1 * z1);  // XL = sqrt(Z1*Z2 - Z1^2)
    return completeMatch(fMHz, xl, z1 * z2 / xl, al);     // XC = Z1*Z2 / XL
}

LMatch highPassMatch(long double fMHz, long double z1, long double z2, long double al) {
    const long double xl = std::sqrt(z1 / (z2 - z1)) * z2;
    return completeMatch(fMHz, xl, z1 * z2 / xl, al);
}

}  // namespace tx
