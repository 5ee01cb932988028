#include "core/antennas/moxon.h"

#include <cmath>

namespace tx {

long double moxonWavelengthConstant(MoxonUnit unit) {
    switch (unit) {
        case MoxonUnit::Inches:
            return 11802.7104L;
        case MoxonUnit::Millimeters:
            return 299788.8442L;
        case MoxonUnit::Feet:
            return 983.5592L;
        case MoxonUnit::Meters:
            return 299.7888442L;
    }
    return NAN;
}

MoxonDesign designMoxon(long double frequency, long double diameter, MoxonUnit diameterUnit) {
    MoxonDesign m;
    m.frequency = frequency;
    const long double x = diameter / (moxonWavelengthConstant(diameterUnit) / frequency);
    m.k = 0.4342945L * std::log(x);
    const long double k = m.k;
    // The fit was made for K from -5 to -2; past -6 and -2 its results are uncertain.
    if (k < -6)
        m.warning = MoxonWarning::DiameterTooSmall;
    else if (k > -2)
        m.warning = MoxonWarning::DiameterTooLarge;
    m.a = -0.0008571428571L * k * k - 0.009571428571L * k + 0.3398571429L;
    m.b = -0.002142857143L * k * k - 0.02035714286L * k + 0.008285714286L;
    m.c = 0.001809523381L * k * k + 0.01780952381L * k + 0.05164285714L;
    m.d = 0.001L * k + 0.07178571429L;
    m.e = m.b + m.c + m.d;
    return m;
}

long double moxonLength(const MoxonDesign& design, long double wavelengths, MoxonUnit unit) {
    return wavelengths * (moxonWavelengthConstant(unit) / design.frequency);
}

}  // namespace tx
