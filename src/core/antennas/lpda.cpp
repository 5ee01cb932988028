#include "core/antennas/lpda.h"

#include "core/numbers/numbers.h"

#include <cmath>

namespace tx {

double lpdaOptimalSpacing(double taper) { return 0.243 * taper - 0.051; }

LpdaDesign designLpda(const LpdaInputs& in) {
    LpdaDesign d;
    if (!(in.f1 > 0) || !(in.fn > 0)) {
        d.status = LpdaStatus::FrequencyNotPositive;
        return d;
    }
    const double tau = in.taper, sigma = in.spacing;
    d.bandwidth = in.fn / in.f1;
    d.optimalSpacing = lpdaOptimalSpacing(tau);
    d.cota = 4 * sigma / (1 - tau);
    d.bar = 1.1 + 7.7 * (1 - tau) * (1 - tau) * d.cota;
    d.bs = d.bandwidth * d.bar;
    // Rounded half to even (the default rounding mode); checked before it becomes an int.
    const double n = std::nearbyint(1 + std::log(d.bs) / std::log(1 / tau));
    if (!(n >= 1 && n <= kLpdaMaxElements)) {
        d.status = LpdaStatus::ElementCountOutOfRange;
        return d;
    }
    d.n = static_cast<int>(n);
    d.lengths.push_back(kSpeedOfLight / (2 * in.f1));
    for (int i = 1; i < d.n; ++i) {
        d.lengths.push_back(tau * d.lengths.back());
        d.spacings.push_back((d.lengths[i - 1] - d.lengths[i]) / 2 * d.cota);
    }
    d.stub = 2 * d.lengths.front() / 8;
    d.zcn = 120 * (std::log(d.lengths.back() / in.diameter) - 2.25);
    const double sigmaPrime = sigma / std::sqrt(tau);
    const double z8 = 8 * sigmaPrime * d.zcn;
    d.zcfeed = in.zo * std::sqrt(1 + (in.zo / z8) * (in.zo / z8)) + in.zo * in.zo / z8;
    for (double l : d.lengths) d.lengthSum += l;
    for (double s : d.spacings) d.boom += s;
    return d;
}

LpdaReport lpdaReport(const LpdaInputs& in, const LpdaDesign& d, const LpdaReportTexts& t) {
    const auto f4 = [](double v) { return formatFixed(v, 4); };
    LpdaReport r;
    auto& lines = r.lines;
    lines = {"LPDA design " + t.dateTime,
             "",
             "INPUT",
             "\tLowest frequency f\u2081 = " + t.f1 + " MHz",
             "\tHighest frequency fn = " + t.fn + " MHz",
             "\tDiameter of the shortest element \u00f8 = " + t.diameter + t.diameterUnit,
             "\tCharacteristic input impedance Zc_in = " + t.zo + " \u03a9",
             "\tTaper \u03c4 = " + f4(in.taper),
             "\tOptimal relative spacing \u03c3\u2092 = " + f4(d.optimalSpacing),
             "\tChosen relative spacing \u03c3 = " + f4(in.spacing),
             "",
             "RESULTING DESIGN",
             "\tNumber of elements [N] = " + std::to_string(d.n),
             "\tDipole element lengths:"};
    for (std::size_t i = 0; i < d.lengths.size(); ++i) {
        r.elementItems.push_back("   Dipole L" + std::to_string(i + 1) + " = " + f4(d.lengths[i]) + " m");
        lines.push_back("\t" + r.elementItems.back());
    }
    lines.push_back("\tSum of all dipole lengths = " + f4(d.lengthSum) + " m");
    lines.push_back("");
    lines.push_back("\tDistances between the element centres");
    lines.push_back("\tand their position along the boom:");
    double position = 0;
    for (std::size_t g = 0; g < d.spacings.size(); ++g) {
        position += d.spacings[g];
        const std::string j = std::to_string(g + 2);
        r.gapItems.push_back("  d" + std::to_string(g + 1) + "," + j + " = " + f4(d.spacings[g]) + " m, i.e. L" + j +
                             " @ " + f4(position) + " m");
        lines.push_back("\t" + r.gapItems.back());
    }
    lines.push_back("\tBoom length L = " + f4(d.boom) + " m");
    lines.push_back("");
    lines.push_back("Length of the terminating stub \u2113_Zterm = " + f4(d.stub) + " m");
    lines.push_back("Required characteristic impedance of the feeder");
    lines.push_back("connecting the elements Zc_feed = " + formatFixed(d.zcfeed, 1) + " \u03a9");
    return r;
}

}  // namespace tx
