// Filling the LTspice templates: value texts, replacement order and untouched tokens.
#include "core/filters/ltspice_template.h"
#include "core/filters/component_value.h"
#include "core/filters/elliptic_design.h"
#include "core/numbers/format_settings.h"
#include "designed_circuits_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace tx {
namespace {

// Element values keep four significant digits and every decimal their frame shows: two-digit
// values such as "0.03u" for 0.0251 uH put a 14/1 MHz band-pass 12.6 dB down at its centre.
TEST(LtspiceTemplate, ValueTexts) {
    EXPECT_EQ(spiceInteger(50), "50");
    EXPECT_EQ(spiceInteger(14000000.0L / 2), "7000000");
    EXPECT_EQ(spiceInteger(75.9L), "75");
    EXPECT_EQ(spiceCapacitance(140.511e-12L), "140.51p");
    EXPECT_EQ(spiceCapacitance(8.12024e-12L), "8.120p");
    EXPECT_EQ(spiceInductance(0.9197e-6L), "0.9197u");
    EXPECT_EQ(spiceInductance(0.025093e-6L), "0.02509u");
    EXPECT_EQ(spiceInductance(1.11443e-6L, 4), "1.1144u");  // the elliptic shows four decimals
    EXPECT_EQ(spiceActiveResistance(999.9), "999.90");
    EXPECT_EQ(spiceActiveResistance(1500), "1.500K");
    EXPECT_EQ(spiceActiveResistance(1224.3), "1.224K");
    EXPECT_EQ(spiceActiveResistance(169324), "169.32K");
    EXPECT_EQ(spiceActiveCapacitance(47e-12), "47.00p");
    EXPECT_EQ(spiceActiveCapacitance(10e-9), "10.00n");
    EXPECT_EQ(spiceActiveCapacitance(1e-6), "1.000u");
}

// LTspice reads only "." as the decimal separator, whatever the user's locale.
TEST(LtspiceTemplate, ValueTextsAlwaysUseAPoint) {
    const FormatSettings previous = formatSettings();
    FormatSettings comma = previous;
    comma.decimalSeparator = ',';
    setFormatSettings(comma);
    EXPECT_EQ(spiceCapacitance(140.511e-12L), "140.51p");
    EXPECT_EQ(spiceInductance(0.9197e-6L), "0.9197u");
    EXPECT_EQ(spiceMegahertz(11.5e6L), "11.50E6");
    EXPECT_EQ(spiceActiveCapacitance(2.2e-9), "2.200n");
    EXPECT_EQ(spiceActiveResistance(1500), "1.500K");
    setFormatSettings(previous);
}

TEST(LtspiceTemplate, FillsEveryOccurrenceAndLeavesOtherTokens) {
    const std::string filled = fillTemplate("%A% x %A% %B% %a% %C%", {{"%A%", "1"}, {"%B%", "%A%"}});
    // %B% is replaced after %A%, so the %A% it brings stays; matching is case-sensitive.
    EXPECT_EQ(filled, "1 x 1 %A% %a% %C%");
}

TEST(LtspiceTemplate, LowPassExport) {
    FilterCircuit c = lowPassLadder(50);
    c.frequency = 14e6;
    for (auto [name, value] : {std::pair{"C1", 140.511e-12L},
                               {"C2", 454.73e-12L},
                               {"C3", 140.511e-12L},
                               {"L1", 0.9197e-6L},
                               {"L2", 0.9197e-6L}})
        c.find(name)->value = value;
    c.description = "5th Order Buterworth Lowpass Filter for 14 MHz";
    const std::string text =
        fillTemplate("%IMP% %START% %C1% %C2% %C3% [%C4%][%C5%] %L1% %L2% %NAME% %STOP% %L3%", ltspiceReplacements(c));
    EXPECT_EQ(
        text,
        "50 7000000 140.51p 454.73p 140.51p [][] 0.9197u 0.9197u 5th Order Buterworth Lowpass Filter for 14 MHz %STOP% "
        "%L3%");
}

TEST(LtspiceTemplate, EllipticExport) {
    FilterCircuit c = ellipticLadder(75);
    c.frequency = 14e6;
    c.find("C4")->value = 36.67e-12L;
    c.find("L2")->value = 0.6662e-6L;
    c.description = "elliptic";
    EXPECT_EQ(fillTemplate("%IMP% %START% %C1% %C4% %C5% %L2% %NAME% %STOP%", ltspiceReplacements(c)),
              "75 7000000 0.00p 36.67p 0.00p 0.6662u elliptic %STOP%");
}

TEST(LtspiceTemplate, BandPassSweepLimits) {
    FilterCircuit c = bandPassLadder(50);
    c.frequency = 14e6;
    c.bandwidth = 1e6;
    c.find("L5")->value = 4.918e-6L;
    EXPECT_EQ(fillTemplate("%START% %STOP% %IMP% %L5%", ltspiceReplacements(c)), "11.50E6 16.50E6 50 4.918u");
    c.frequency = 1e6;  // the start would be negative
    EXPECT_EQ(fillTemplate("%START% %STOP%", ltspiceReplacements(c)), "0.00E6 3.50E6");
}

// A passive filter's schematic holds the parts of its Circuit, the value its labels and the
// component stress show: each part placeholder is the text of the Circuit's element of that
// name (empty for a part the filter lacks), and every element has its placeholder.
TEST(LtspiceTemplate, PassivePartsAreThoseOfTheDesignsCircuit) {
    const FilterCircuit designs[] = {
        test::designedLowPass(LowPassType::Chebyshev, 14, 2),
        designElliptic(ellipticCoefficients(1, 2), 7e6L, 75),
        designBandPass(bandPassChebyshevCoefficients(1), 50, 14e6L, 2e6L),
    };
    for (const FilterCircuit& design : designs) {
        SCOPED_TRACE(design.description);
        const Circuit parts = filterCircuit(design);
        size_t placed = 0;
        for (const auto& [token, text] : ltspiceReplacements(design)) {
            if (token.size() != 4 || (token[1] != 'C' && token[1] != 'L')) continue;  // "%C1%" ... "%L5%"
            const CircuitElement* e = parts.find(token.substr(1, 2));
            if (!e) {
                EXPECT_EQ(text, "") << token;
                continue;
            }
            ++placed;
            const int shown = shownDecimals(design.topology, e->kind, e->value);
            EXPECT_EQ(text, e->kind == ElementKind::Inductor ? spiceInductance(e->value, shown)
                                                             : spiceCapacitance(e->value, shown))
                << token;
        }
        EXPECT_EQ(placed, parts.elements.size());
    }
}

TEST(LtspiceTemplate, OnlyAFiniteDesignIsExported) {
    EXPECT_EQ(exportRefusal(ellipticLadder(50)), "There is no design to export yet");
    EXPECT_EQ(exportRefusal(FilterCircuit{}), "There is no design to export yet");
    FilterCircuit c = designElliptic(ellipticCoefficients(1, 2), 14e6, 50);
    EXPECT_EQ(exportRefusal(c), std::nullopt);
    c.elements[3].value = std::nan("");
    EXPECT_EQ(exportRefusal(c), "The design cannot be exported: C3 is not a finite value");
    c = designElliptic(ellipticCoefficients(1, 2), 14e6, 50);
    c.termination = HUGE_VALL;
    EXPECT_EQ(exportRefusal(c), "The design cannot be exported: the impedance is not a finite value");
}

TEST(LtspiceTemplate, ActiveFilterExport) {
    ActiveFilterExport v{47e-12, 10e-9, 1e-6, 2.2e-9, 999.9, 1500, 0, 10000, 220, 4700};
    EXPECT_EQ(fillTemplate("%C11% %C12% %C21% %C22% %R11% %R12% %R13% %R21% %R22% %R23%", activeFilterReplacements(v)),
              "47.00p 10.00n 1.000u 2.200n 999.90 1.500K 0.00 10.00K 220.00 4.700K");
}

}  // namespace
}  // namespace tx
