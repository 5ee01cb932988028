#pragma once
// Characteristic impedance of four kinds of line from their dimensions (all in one and the
// same unit; only ratios enter). Extended precision; nothing is checked, so zero or negative
// dimensions give INF, -INF or NAN.

namespace tx {

struct LineImpedance {
    long double zo;  // ohms
    long double vf;  // velocity factor shown beside it
    long double e;   // dielectric constant shown beside it
};

// Coax, inner diameter d, outer diameter D: Zo = 138 / sqrt(e) * log10(D / d), e = 1 / vf^2.
LineImpedance coaxLineImpedance(long double d, long double D, double vf);

// Open-wire line, wire diameter d, centre spacing S: Zo = (eta0 / pi) * acosh(S / d), NAN
// when the wires overlap (S < d). The velocity factor is shown in both the vf and the
// dielectric-constant places.
LineImpedance parallelLineImpedance(long double d, long double S, double vf);

// Shielded pair, conductor diameter d, shield diameter D, conductor spacing s; vf 0.8.
LineImpedance shieldedPairImpedance(long double d, long double D, long double s);

// Microstrip, board thickness h, trace width w, board permittivity er:
// Zo = 377 h / (sqrt(er) w) / (1 + (w/h)^-0.836 * 1.735 * er^-0.0724).
LineImpedance microstripImpedance(long double h, long double w, double er, double vf);

}  // namespace tx
