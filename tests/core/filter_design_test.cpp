// The three passive filter designers and the texts of their component values, checked with
// the worked examples (values as the calculators print them).
#include "core/circuits/circuit.h"
#include "core/filters/bandpass_design.h"
#include "core/filters/component_value.h"
#include "core/filters/elliptic_design.h"
#include "core/filters/lowpass_design.h"
#include "core/numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tx {
namespace {

std::string pf(long double farads) { return formatFixed(farads * 1e12L, 2); }
std::string uh(long double henries, int decimals = 2) { return formatFixed(henries * 1e6L, decimals); }

TEST(LowPassDesign, ButterworthAt14MHz) {
    LowPassDesign d;
    d.g = lowPassCoefficients(LowPassType::Butterworth, 1);
    setLowPassFrequency(d, 14);
    ASSERT_TRUE(designLowPass(d));
    const FilterCircuit& c = d.circuit;
    EXPECT_EQ(pf(c.value("C1")), "140.51");
    EXPECT_EQ(pf(c.value("C3")), "140.51");
    EXPECT_EQ(pf(c.value("C2")), "454.73");
    EXPECT_EQ(uh(c.value("L1")), "0.92");
    EXPECT_EQ(uh(c.value("L2")), "0.92");
    EXPECT_EQ(c.frequency, 14e6);
    EXPECT_EQ(c.termination, 50);
    EXPECT_EQ(lowPassDescription(LowPassType::Butterworth, d.f), "5th Order Buterworth Lowpass Filter for 14 MHz");
    EXPECT_EQ(lowPassDescription(LowPassType::Chebyshev, 7.1e6), "5th Order Chebyshev Lowpass Filter for 7.1 MHz");
}

TEST(LowPassDesign, ChebyshevRowsFollowTheRipple) {
    EXPECT_EQ(lowPassCoefficients(LowPassType::Chebyshev, 1),
              (std::array<double, 5>{0.9747, 1.372, 1.805, 1.372, 0.9747}));
    EXPECT_EQ(lowPassCoefficients(LowPassType::Chebyshev, 2)[2], 2.166);
    EXPECT_EQ(lowPassCoefficients(LowPassType::Bessel, 0)[4], 2.2582);
}

TEST(LowPassDesign, NoFrequencyNoDesign) {
    LowPassDesign d;
    d.g = lowPassCoefficients(LowPassType::Bessel, 0);
    d.circuit.elements[0].value = 1;
    EXPECT_FALSE(designLowPass(d));
    setLowPassFrequency(d, -3);
    EXPECT_FALSE(designLowPass(d));
    EXPECT_EQ(d.circuit.value("C1"), 1);
    EXPECT_EQ(d.circuit.frequency, 0);
}

// The resonant frequencies of a ladder's resonators, MHz with three decimals.
std::vector<std::string> resonanceTexts(const FilterCircuit& c) {
    std::vector<std::string> texts;
    const Circuit parts = circuitFromLadder(c);
    for (const LadderBranch& r : resonators(c)) texts.push_back(formatFixed(resonatorFrequency(parts, c, r) / 1e6L, 3));
    return texts;
}

TEST(BandPassDesign, ButterworthAt14MHz) {
    const FilterCircuit c = designBandPass(bandPassFamilyCoefficients(BandPassFamily::Butterworth), 50, 14e6, 1e6);
    EXPECT_EQ(uh(c.value("L1")), "4.92");
    EXPECT_EQ(pf(c.value("C1")), "26.28");
    EXPECT_EQ(pf(c.value("C2")), "5150.25");
    EXPECT_EQ(uh(c.value("L2"), 3), "0.025");
    EXPECT_EQ(resonanceTexts(c), std::vector<std::string>(5, "14.000"));
    EXPECT_EQ(c.termination, 50);
    EXPECT_EQ(c.bandwidth, 1e6);
}

TEST(BandPassDesign, ConstantKAt14MHz) {
    const FilterCircuit c = designConstantK(50, 14e6, 1e6);
    EXPECT_EQ(uh(c.value("L3")), "15.92");
    EXPECT_EQ(pf(c.value("C3")), "8.12");
    EXPECT_EQ(pf(c.value("C2")), "6366.20");
    EXPECT_EQ(c.value("L1"), c.value("L3") / 2);
    EXPECT_EQ(c.value("C1"), 2 * c.value("C3"));
    EXPECT_EQ(c.value("L4"), c.value("L2"));
    EXPECT_EQ(c.value("C4"), c.value("C2"));
    EXPECT_EQ(c.value("L5"), c.value("L1"));
    EXPECT_EQ(c.value("C5"), c.value("C1"));
}

TEST(EllipticDesign, DefaultsAt14MHz) {
    const FilterCircuit c = designElliptic(ellipticCoefficients(1, 2), 14e6, 50);
    const std::pair<const char*, const char*> expected[] = {
        {"C1", "210.88"}, {"C2", "13.39"}, {"C3", "379.02"}, {"C4", "36.67"}, {"C5", "190.33"}};
    for (const auto& [name, text] : expected) EXPECT_EQ(pf(c.value(name)), text) << name;
    EXPECT_EQ(uh(c.value("L1"), 4), "0.7429");
    EXPECT_EQ(uh(c.value("L2"), 4), "0.6662");
    // The notches: L1 with C2, L2 with C4.
    EXPECT_EQ(resonanceTexts(c), (std::vector<std::string>{"50.467", "32.199"}));
}

TEST(EllipticDesign, ImpedanceScalesTheComponents) {
    const auto k = ellipticOptimalCoefficients();
    const FilterCircuit at50 = designElliptic(k, 7e6, 50), at75 = designElliptic(k, 7e6, 75);
    for (size_t i = 0; i < at50.elements.size(); ++i) {
        const double expected = at50.elements[i].kind == ElementKind::Inductor ? 75.0 / 50 : 50.0 / 75;
        EXPECT_NEAR(static_cast<double>(at75.elements[i].value / at50.elements[i].value), expected, 1e-15) << i;
    }
}

// The element a new value retunes: its resonator, once the partner has a value.
TEST(FilterCircuit, ResonatorPairing) {
    FilterCircuit elliptic = ellipticLadder(50);
    const auto index = [&](const char* name) {
        return static_cast<size_t>(elliptic.find(name) - &elliptic.elements[0]);
    };
    elliptic.elements[index("L1")].value = 1e-6L;
    EXPECT_EQ(resonatorToRetune(elliptic, index("C2")), 0u);
    EXPECT_FALSE(resonatorToRetune(elliptic, index("L1")));  // C2 is still 0
    EXPECT_FALSE(resonatorToRetune(elliptic, index("C1")));  // no resonator
    elliptic.elements[index("C4")].value = 1e-12L;
    EXPECT_EQ(resonatorToRetune(elliptic, index("L2")), 1u);
    EXPECT_EQ(resonators(lowPassLadder(50)).size(), 0u);
    const FilterCircuit bandPass = designConstantK(50, 14e6, 1e6);
    EXPECT_EQ(resonatorToRetune(bandPass, 7), 3u);  // L4
}

TEST(ComponentValue, LetterRule) {
    struct Case {
        const char* text;
        long double expected;
    } cases[] = {
        {"150p", 150e-12L},      {"140.51 pF", 140.51e-12L},
        {"0.92 uH", 0.92e-6L},   {"1.2u", 1.2e-6L},
        {"2.2 mH", 2.2e-3L},     {"1 Meg", 1e6L},
        {"4.7K", 4.7e3L},        {"33n", 33e-9L},
        {"0.000000047", 47e-9L}, {" 12 ", 12},
        {"4K7", 4e3L},  // the number ends at the letter
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(parseComponentValue(c.text)), static_cast<double>(c.expected),
                    static_cast<double>(c.expected) * 1e-15)
            << c.text;
}

TEST(ComponentValue, TextThatIsNoNumberIsAConversionError) {
    for (const char* text : {"", "abc", "pF", "1.2.3 uH"})
        EXPECT_THROW(parseComponentValue(text), std::invalid_argument) << text;
    try {
        parseComponentValue("x5p");
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "'x5' is not a valid floating point value");
    }
}

TEST(ComponentValue, FixedWithSignificantDigits) {
    struct Case {
        long double value;
        int precision, decimals;
        const char* expected;
    } cases[] = {
        {140.511L, 6, 2, "140.51"},       {5150.2535L, 6, 2, "5150.25"},
        {0.025093L, 6, 2, "0.03"},        {123456.789L, 6, 2, "123457.00"},
        {12345678.9L, 6, 2, "1.23457E7"}, {0.74294L, 6, 4, "0.7429"},
        {14.2345L, 3, 6, "14.200000"},    {0, 3, 6, "0.000000"},
        {9.9996L, 3, 6, "10.000000"},     {HUGE_VALL, 6, 2, "INF"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatFixedSignificant(c.value, c.precision, c.decimals), c.expected);
}

// The elliptic keeps three significant digits below 0.1, so that reading the text back stays
// within 0.5 % of the value; otherwise its fixed decimals (two for pF, four for uH). The
// band-pass keeps four at every magnitude: its resonators are narrow, and three digits below 1
// (or "5.33 uH") leave a built filter visibly detuned.
TEST(ComponentValue, ComponentTexts) {
    constexpr auto elliptic = FilterTopology::EllipticLadder, bandPass = FilterTopology::BandPassLadder;
    constexpr auto C = ElementKind::Capacitor, L = ElementKind::Inductor;
    struct Case {
        FilterTopology topology;
        ElementKind kind;
        long double valueInUnit;  // pF or uH
        const char* expected;
    } cases[] = {
        {elliptic, C, 0.025093L, "0.0251"},      {elliptic, C, 0.0099337L, "0.00993"},
        {elliptic, C, -0.025093L, "-0.0251"},    {elliptic, C, 0.0999996L, "0.100"},
        {elliptic, L, 0.74294L, "0.7429"},       {elliptic, L, 0.050012L, "0.0500"},
        {elliptic, L, 0.0099337L, "0.00993"},    {elliptic, C, 0.92L, "0.92"},
        {elliptic, C, 140.511L, "140.51"},       {elliptic, C, 0, "0.00"},
        {elliptic, C, HUGE_VALL, "INF"},         {elliptic, C, 0.1L, "0.10"},
        {bandPass, L, 16.3944L, "16.39"},        {bandPass, C, 17167.5023L, "17167.50"},
        {bandPass, L, 0.272464L, "0.2725"},      {bandPass, L, 0.025093L, "0.02509"},
        {bandPass, L, 5.32641L, "5.326"},        {bandPass, C, 8.12024L, "8.120"},
        {bandPass, C, 9.99996L, "10.00"},        {bandPass, C, 0, "0.00"},
        {bandPass, C, 123456.789L, "123457.00"}, {bandPass, C, HUGE_VALL, "INF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(componentValueText(c.topology, c.kind, c.valueInUnit * (c.kind == L ? 1e-6L : 1e-12L)), c.expected)
            << c.expected;
    }
}

}  // namespace
}  // namespace tx
