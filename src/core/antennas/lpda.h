#pragma once
// Log-periodic dipole array after the classic Carrel design procedure: from the band, the
// taper tau and the relative spacing sigma, the number of elements, their lengths and
// spacings, the boom, the terminating stub and the feeder impedance. Lengths in metres.
#include <string>
#include <vector>

namespace tx {

inline constexpr double kSpeedOfLight = 299792458;  // m/s
inline constexpr int kLpdaMaxElements = 1000;

struct LpdaInputs {
    double f1 = 0, fn = 0;  // lowest and highest frequency, Hz
    double taper = 0.85;
    double spacing = 0.068;
    double diameter = 0.01;  // of the shortest element, metres
    double zo = 50;          // characteristic input impedance, ohms
};

enum class LpdaStatus { Designed, FrequencyNotPositive, ElementCountOutOfRange };

struct LpdaDesign {
    LpdaStatus status = LpdaStatus::Designed;
    double bandwidth = 0;          // B = fn / f1
    double optimalSpacing = 0;     // sigma_opt
    double cota = 0;               // cotangent of the apex half-angle
    double bar = 0;                // relative bandwidth of the active region
    double bs = 0;                 // relative bandwidth of the structure
    int n = 0;                     // number of elements
    std::vector<double> lengths;   // element 1 (longest) to N
    std::vector<double> spacings;  // d(i,i+1), i = 1 .. N-1
    double stub = 0;               // terminating stub
    double zcn = 0;                // average characteristic impedance of the shortest element
    double zcfeed = 0;             // required feeder impedance
    double boom = 0;               // sum of the spacings
    double lengthSum = 0;
};

// sigma_opt = 0.243 tau - 0.051: the spacing of highest directivity for a taper.
double lpdaOptimalSpacing(double taper);

// The whole design, or a status saying why none was made (nothing partial).
LpdaDesign designLpda(const LpdaInputs& in);

// The texts of the report that repeat the user's input as typed.
struct LpdaReportTexts {
    std::string dateTime;                            // the regional short date and long time
    std::string f1, fn, diameter, diameterUnit, zo;  // diameterUnit " mm" or " in"
};

struct LpdaReport {
    std::vector<std::string> lines;
    std::vector<std::string> elementItems;  // "   Dipole L1 = ..." per element
    std::vector<std::string> gapItems;      // "  d1,2 = ..." per gap
};

// The text report (UTF-8) with the numbers in the regional format.
LpdaReport lpdaReport(const LpdaInputs& in, const LpdaDesign& design, const LpdaReportTexts& texts);

}  // namespace tx
