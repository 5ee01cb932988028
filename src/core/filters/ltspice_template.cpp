#include "core/filters/ltspice_template.h"

#include "core/numbers/numbers.h"

#include <cmath>

namespace tx {

std::string fillTemplate(std::string text, const TemplateReplacements& replacements) {
    for (const auto& [token, replacement] : replacements) {
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size()))
            text.replace(at, token.size(), replacement);
    }
    return text;
}

std::string spiceInteger(long double value) { return formatFixed(std::trunc(value), 0); }

std::string spiceCapacitance(long double farads) { return formatFloat("%.1f", farads * 1e12L) + "p"; }

std::string spiceInductance(long double henries) { return formatFloat("%.2f", henries * 1e6L) + "u"; }

std::string spiceMegahertz(long double hertz) { return formatFloat("%.2f", hertz / 1e6L) + "E6"; }

std::string spiceActiveCapacitance(double farads) {
    if (farads <= 1e-10) return formatFloat("%.2f", farads * 1e12L) + "p";
    if (farads <= 1e-7) return formatFloat("%.2f", farads * 1e9L) + "n";
    return formatFloat("%.2f", farads * 1e6L) + "u";
}

std::string spiceActiveResistance(double ohms) {
    if (ohms < 1000) return spiceInteger(ohms);
    return formatFloat("%.1f", ohms * 0.001L) + "K";
}

namespace {

// The tokens the three passive ladders share, in their order.
TemplateReplacements passiveReplacements(long double impedance, const std::string& start,
                                         const std::vector<std::string>& capacitors, const std::string& l1,
                                         const std::string& l2, const std::string& description) {
    TemplateReplacements r{{"%IMP%", spiceInteger(impedance)}, {"%START%", start}};
    for (size_t i = 0; i < capacitors.size(); ++i) r.emplace_back("%C" + std::to_string(i + 1) + "%", capacitors[i]);
    r.insert(r.end(), {{"%L1%", l1}, {"%L2%", l2}, {"%NAME%", description}});
    return r;
}

}  // namespace

TemplateReplacements lowPassReplacements(const LowPassExport& v) {
    constexpr long double kDesignImpedance = 50;
    return passiveReplacements(kDesignImpedance, spiceInteger(v.frequency / 2),
                               {spiceCapacitance(v.c1), spiceCapacitance(v.c2), spiceCapacitance(v.c3), "", ""},
                               spiceInductance(v.l1), spiceInductance(v.l2), v.description);
}

TemplateReplacements ellipticReplacements(const EllipticExport& v) {
    std::vector<std::string> capacitors;
    for (long double c : v.c) capacitors.push_back(spiceCapacitance(c));
    return passiveReplacements(v.impedance, spiceInteger(v.frequency / 2), capacitors, spiceInductance(v.l[0]),
                               spiceInductance(v.l[1]), v.description);
}

TemplateReplacements bandPassReplacements(const BandPassExport& v) {
    const long double start = v.centre - 2.5L * v.bandwidth;
    std::vector<std::string> capacitors;
    for (long double c : v.c) capacitors.push_back(spiceCapacitance(c));
    TemplateReplacements r = passiveReplacements(v.impedance, spiceMegahertz(start < 0 ? 0 : start), capacitors,
                                                 spiceInductance(v.l[0]), spiceInductance(v.l[1]), v.description);
    r.insert(r.end(), {{"%L3%", spiceInductance(v.l[2])},
                       {"%L4%", spiceInductance(v.l[3])},
                       {"%L5%", spiceInductance(v.l[4])},
                       {"%STOP%", spiceMegahertz(v.centre + 2.5L * v.bandwidth)}});
    return r;
}

TemplateReplacements activeFilterReplacements(const ActiveFilterExport& v) {
    return {{"%C11%", spiceActiveCapacitance(v.c11)}, {"%C12%", spiceActiveCapacitance(v.c12)},
            {"%C21%", spiceActiveCapacitance(v.c21)}, {"%C22%", spiceActiveCapacitance(v.c22)},
            {"%R11%", spiceActiveResistance(v.r11)},  {"%R12%", spiceActiveResistance(v.r12)},
            {"%R13%", spiceActiveResistance(v.r13)},  {"%R21%", spiceActiveResistance(v.r21)},
            {"%R22%", spiceActiveResistance(v.r22)},  {"%R23%", spiceActiveResistance(v.r23)}};
}

}  // namespace tx
