#pragma once
// The six values every three-reactance matching network prints (pi, split capacitor,
// three element).

namespace tx {

struct MatchingNetwork {
    long double xl = 0;   // inductive reactance, ohms
    long double xc1 = 0;  // capacitive reactances, ohms
    long double xc2 = 0;
    long double l = 0;   // microhenries
    long double c1 = 0;  // picofarads
    long double c2 = 0;
};

// C = 1 / (omega * XC) * 1e12 and L = XL / omega * 1e6 in the precision `Real` of the design
// (the double designs store their double values exactly).
template <typename Real>
MatchingNetwork matchingNetworkFromReactances(Real omega, Real xl, Real xc1, Real xc2) {
    const Real c1 = 1 / (omega * xc1) * Real(1000000000000);
    const Real c2 = 1 / (omega * xc2) * Real(1000000000000);
    const Real l = xl / omega * Real(1000000);
    return {xl, xc1, xc2, l, c1, c2};
}

}  // namespace tx
