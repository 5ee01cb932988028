#pragma once
// Every lossless two-element L network that matches a complex load ZL = R + jX at one
// frequency to a real source resistance R0, and the evaluation of such a network with any
// load at any frequency (for the SWR of snapped parts and the band response). SI units,
// double precision.
#include <complex>
#include <string_view>
#include <vector>

namespace tx {

enum class PartKind { None, Inductor, Capacitor };

// One reactive part: henries for an inductor, farads for a capacitor, nothing for None.
struct ReactivePart {
    PartKind kind = PartKind::None;
    double value = 0;

    bool operator==(const ReactivePart&) const = default;
};

// The impedance of the part at angular frequency omega (None: a short, 0).
std::complex<double> seriesImpedance(const ReactivePart& part, double omega);
// The admittance of the part at angular frequency omega (None: an open, 0).
std::complex<double> shuntAdmittance(const ReactivePart& part, double omega);

// The part whose reactance at omega is x (x > 0 an inductor, x < 0 a capacitor, 0 none).
ReactivePart partOfReactance(double x, double omega);
// The part whose susceptance at omega is b (b > 0 a capacitor, b < 0 an inductor, 0 none).
ReactivePart partOfSusceptance(double b, double omega);

enum class LTopology {
    SeriesFirst,  // source, series part, then the shunt part across the load
    ShuntFirst    // shunt part across the source, then the series part to the load
};

enum class LForm { LowPass, HighPass, BothL, BothC, SingleElement, NoNetwork };

// "low-pass", "high-pass", "both-L", "both-C", "single element", "no network".
std::string_view lFormName(LForm form);

struct LSolution {
    LTopology topology = LTopology::SeriesFirst;
    LForm form = LForm::NoNetwork;
    ReactivePart series;
    ReactivePart shunt;
};

// The form the two parts make (series L with shunt C is a low pass, and so on).
LForm formOf(const ReactivePart& series, const ReactivePart& shunt);

// What every match of a load to a source resistance r0 at frequency f (Hz) needs: throws
// std::invalid_argument("A lossless network cannot match a load whose resistance is not
// positive") for such a load (or one not finite), std::invalid_argument for an f or r0 that
// is not positive and finite, and std::range_error for a load whose |ZL| / r0 lies outside
// 1e-100 ... 1e100 (beyond what double precision carries through the formulas).
void checkMatchInputs(std::complex<double> load, double f, double r0);

// Every solution for the load at frequency f (Hz) to the source r0: series-first ones first,
// each sign once, a solution found by both topologies (a single part, or none for ZL = R0)
// listed once. Loads on the r = 1 or g = 1 circle give a single part, never an infinite
// capacitor or a zero inductor; a part the match does without (|Gamma| <= 1e-12 at f when it
// is left out) is left out. Throws as checkMatchInputs() does, and std::range_error when
// a part's value is not a normal double (a frequency far too low or high for the load).
std::vector<LSolution> lNetworkSolutions(std::complex<double> load, double f, double r0);

// The impedance looking into the network from the source with `load` at frequency f. An
// open on the way (an infinite load, a capacitor at f = 0) gives an infinite impedance,
// never a NaN, and a short a zero one.
std::complex<double> inputImpedance(const LSolution& solution, std::complex<double> load, double f);

// |Gamma| = |Zin - r0| / |Zin + r0| (1 for an infinite Zin) and the SWR it gives.
double reflectionMagnitude(std::complex<double> zin, double r0);
double swrOfReflection(double magnitude);

}  // namespace tx
