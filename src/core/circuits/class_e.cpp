#include "core/circuits/class_e.h"

#include "core/numbers/constants.h"
#include "core/numbers/numbers.h"

#include <charconv>
#include <cmath>

namespace tx {

bool classELoadedQValid(double loadedQ) { return loadedQ > kClassEMinLoadedQ; }

ClassEDesign designClassE(const ClassEInputs& in) {
    using LD = long double;
    const LD ql = in.loadedQ;
    const double f = static_cast<double>(static_cast<LD>(in.frequencyMHz) * 1000000);
    const double omega = static_cast<double>(kTwoPi * f);
    const LD omega2 = static_cast<LD>(omega) * omega;
    ClassEDesign d{};

    const double cd = static_cast<double>(in.devices * static_cast<LD>(in.cossPF) * 1e-12L);
    const LD swing = static_cast<LD>(in.supplyVoltage) - in.saturationVoltage;
    d.loadResistance =
        static_cast<double>(0.576801L * swing * swing / in.power *
                            (1.0000086L - 0.414395L / ql - 0.577501L / (ql * ql) + 0.205967L / (ql * ql * ql)));
    const LD r = d.loadResistance;
    d.l2 = static_cast<double>(ql * r / omega);
    d.l1 = static_cast<double>(33.624L * d.l2);
    d.totalC = static_cast<double>((0.99866L + 0.91424L / ql - 1.03175L / (ql * ql)) * 1 / (34.2219L * f * r) +
                                   0.6L / (omega2 * d.l1));
    d.c1 = d.totalC - cd;
    d.c2 = static_cast<double>(1 / (omega * r) * 1 / (ql - 0.104823L) * (1.00121L + 1.01468L / (ql - 1.7879L)) -
                               0.2L / (omega2 * d.l1));
    // At f the trap L3 || C4 has the reactance +sqrt(50 R): C3, trap and C5 transform R to 50 ohms.
    const LD matchReactance = std::sqrt(50 * r);
    d.c3 = static_cast<double>(1 / (matchReactance * omega));
    d.c4 = d.c3 / 3;
    d.c5 = d.c3;
    d.l3 = static_cast<double>(0.75L * matchReactance / omega);
    return d;
}

std::optional<int> parseWholeNumber(std::string_view text) {
    std::string_view t = trimBlanks(text);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-') return std::nullopt;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

}  // namespace tx
