#include "core/components/toroid.h"

#include "core/numbers/constants.h"

#include <cmath>

namespace tx {
namespace {

// The turns for an inductance on a core: N = sqrt(L * 1000 / AL).
long double turnsFor(long double lMicroHenry, long double al) { return std::sqrt(lMicroHenry * 1000 / al); }

// The named formulas of the resonance solver; each sets its result at once.
struct Resonance {
    ResonanceValues& v;
    long double al;
    ResonanceAssigned assigned;

    void ZfromFL() { setZ(kTwoPi * v.F * v.L); }
    void CfromFZ() { setC(1000000.0L / (2 * v.F * v.Z * kPi)); }
    void TfromL() { setT(turnsFor(v.L, al)); }
    void LfromT() { setL(al * v.T * v.T / 1000); }
    void ZfromFC() { setZ(1 / (kTwoPi * v.F * (v.C * 0.000001L))); }
    void LfromZF() { setL(v.Z / (kTwoPi * v.F)); }
    void FfromLC() { setF(1000 / (std::sqrt(v.L * v.C) * kTwoPi)); }
    void FfromZL() { setF(v.Z / (kTwoPi * v.L)); }
    void FfromCZ() { setF(1000000.0L / (kTwoPi * v.C * v.Z)); }
    void CfromFZ2() { setC(1000000.0L / (kTwoPi * v.F * v.Z)); }

    void setF(long double x) {
        v.F = x;
        assigned.F = true;
    }
    void setL(long double x) {
        v.L = x;
        assigned.L = true;
    }
    void setC(long double x) {
        v.C = x;
        assigned.C = true;
    }
    void setZ(long double x) {
        v.Z = x;
        assigned.Z = true;
    }
    void setT(long double x) {
        v.T = x;
        assigned.T = true;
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
