// The three passive filter designers and the texts of their component values, checked with
// the worked examples (values as the calculators print them).
#include "core/filters/bandpass_design.h"
#include "core/filters/component_value.h"
#include "core/filters/elliptic_design.h"
#include "core/filters/lowpass_design.h"
#include "core/numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace tx {
namespace {

std::string pf(long double farads) { return formatFixed(farads * 1e12L, 2); }
std::string uh(long double henries, int decimals = 2) { return formatFixed(henries * 1e6L, decimals); }

TEST(LowPassDesign, ButterworthAt14MHz) {
    LowPassDesign d;
    d.g = lowPassCoefficients(LowPassType::Butterworth, 1);
    setLowPassFrequency(d, 14);
    ASSERT_TRUE(designLowPass(d));
    EXPECT_EQ(pf(d.c1), "140.51");
    EXPECT_EQ(pf(d.c3), "140.51");
    EXPECT_EQ(pf(d.c2), "454.73");
    EXPECT_EQ(uh(d.l1), "0.92");
    EXPECT_EQ(uh(d.l2), "0.92");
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
    d.c1 = 1;
    EXPECT_FALSE(designLowPass(d));
    setLowPassFrequency(d, -3);
    EXPECT_FALSE(designLowPass(d));
    EXPECT_EQ(d.c1, 1);
}

TEST(BandPassDesign, ButterworthAt14MHz) {
    const auto r = designBandPass(bandPassFamilyCoefficients(BandPassFamily::Butterworth), 50, 14e6, 1e6);
    EXPECT_EQ(uh(r.l[0]), "4.92");
    EXPECT_EQ(pf(r.c[0]), "26.28");
    EXPECT_EQ(pf(r.c[1]), "5150.25");
    EXPECT_EQ(uh(r.l[1], 3), "0.025");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(formatFixed(resonantFrequency(r.l[k], r.c[k]) / 1e6L, 3), "14.000") << k;
}

TEST(BandPassDesign, ConstantKAt14MHz) {
    const auto r = designConstantK(50, 14e6, 1e6);
    EXPECT_EQ(uh(r.l[2]), "15.92");
    EXPECT_EQ(pf(r.c[2]), "8.12");
    EXPECT_EQ(pf(r.c[1]), "6366.20");
    EXPECT_EQ(r.l[0], r.l[2] / 2);
    EXPECT_EQ(r.c[0], 2 * r.c[2]);
    EXPECT_EQ(r.l[3], r.l[1]);
    EXPECT_EQ(r.c[3], r.c[1]);
    EXPECT_EQ(r.l[4], r.l[0]);
    EXPECT_EQ(r.c[4], r.c[0]);
}

TEST(EllipticDesign, DefaultsAt14MHz) {
    const auto r = designElliptic(ellipticCoefficients(1, 2), 14e6, 50);
    const char* expectedC[] = {"210.88", "13.39", "379.02", "36.67", "190.33"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(pf(r.c[k]), expectedC[k]) << k;
    EXPECT_EQ(uh(r.l[0], 4), "0.7429");
    EXPECT_EQ(uh(r.l[1], 4), "0.6662");
    EXPECT_EQ(formatFixed(resonantFrequency(r.l[0], r.c[1]) / 1e6L, 3), "50.467");
    EXPECT_EQ(formatFixed(resonantFrequency(r.l[1], r.c[3]) / 1e6L, 3), "32.199");
}

TEST(EllipticDesign, ImpedanceScalesTheComponents) {
    const auto k = ellipticOptimalCoefficients();
    const auto at50 = designElliptic(k, 7e6, 50), at75 = designElliptic(k, 7e6, 75);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(static_cast<double>(at75.c[i] / at50.c[i]), 50.0 / 75, 1e-15);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(static_cast<double>(at75.l[i] / at50.l[i]), 75.0 / 50, 1e-15);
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

}  // namespace
}  // namespace tx
