// TComplex: construction with snapping, tolerances, text round trips and their errors,
// conversions, and the transcendental functions checked against std::complex.
#include "core/complex/complex.h"
#include "core/complex/complex_parts.h"
#include "core/numbers/format_settings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

namespace tx {
namespace {

using C = TComplex;
using Std = std::complex<long double>;

template <typename Error, typename Fn>
std::string errorText(Fn fn) {
    try {
        fn();
    } catch (const Error& e) {
        return e.what();
    }
    return "<no error>";
}

// Replaces the complex settings for one test.
class ScopedComplexSettings {
public:
    explicit ScopedComplexSettings(const ComplexSettings& s) : previous_(complexSettings()) { setComplexSettings(s); }
    ~ScopedComplexSettings() { setComplexSettings(previous_); }

private:
    ComplexSettings previous_;
};

TEST(ComplexConstruction, DerivedFieldsAreComputedFromTheParts) {
    const C a = C::From(3, 4);
    EXPECT_EQ(a.Z, 5.0);
    EXPECT_EQ(a.Theta, 0.9272952180016122);
    EXPECT_EQ(a.Degree, 53.13010235415598);  // from the extended-precision argument

    const C b = C::From(-1, 0);
    EXPECT_EQ(b.Theta, std::numbers::pi);
    EXPECT_EQ(b.Degree, 180.0);

    const C zero = C::From(0, 0);
    EXPECT_EQ(zero.Z, 0.0);
    EXPECT_EQ(zero.Theta, 0.0);
    EXPECT_EQ(zero.Degree, 0.0);

    // Implicit conversions go through the central constructor.
    const C fromInt = 7;
    EXPECT_EQ(fromInt.Real, 7.0);
    EXPECT_EQ(fromInt.Z, 7.0);
}

// Purely real and purely imaginary values take a shortcut to their polar form; it must
// agree bit for bit with the extended-precision atan2 and square root, signs of zero included.
TEST(ComplexConstruction, AxisValuesHaveTheSamePolarFormAsTheGeneralPath) {
    const double inf = std::numeric_limits<double>::infinity();
    const double parts[][2] = {{3, 0},       {-3, 0},      {3, -0.0}, {-3, -0.0},  {0, 0},      {-0.0, 0},
                               {0, -0.0},    {-0.0, -0.0}, {0, 2.5},  {0, -2.5},   {-0.0, 2.5}, {inf, 0},
                               {-inf, -0.0}, {0, inf},     {0, -inf}, {1e-300, 0}, {0, 1e300}};
    for (const auto& p : parts) {
        const long double theta = std::atan2(static_cast<long double>(p[1]), static_cast<long double>(p[0]));
        const double z = static_cast<double>(
            std::sqrt(static_cast<long double>(p[0]) * p[0] + static_cast<long double>(p[1]) * p[1]));
        const TComplex c = TComplex::From(p[0], p[1]);
        const std::string where = std::to_string(p[0]) + ", " + std::to_string(p[1]);
        EXPECT_EQ(c.Theta, static_cast<double>(theta)) << where;
        EXPECT_EQ(std::signbit(c.Theta), std::signbit(theta)) << where;
        EXPECT_EQ(c.Degree, static_cast<double>(theta * 180.0L / 3.1415926535897932385L)) << where;
        EXPECT_EQ(c.Z, z) << where;
    }
}

TEST(ComplexConstruction, NearZeroPartsAreSnappedAfterThePolarFormIsComputed) {
    const C a = C::From(1e-13, 2);
    EXPECT_EQ(a.Real, 0.0);
    EXPECT_EQ(a.Theta, std::atan2(2.0, 1e-13));
    EXPECT_NE(a.Theta, C::From(0, 2).Theta);  // the unsnapped 1e-13 turned it

    const C polar = C::FromPolar(2, std::numbers::pi / 2);
    EXPECT_EQ(polar.Real, 0.0);
    EXPECT_EQ(polar.Imaginary, 2.0);

    ScopedComplexSettings noSnap({"i", false, false});
    EXPECT_EQ(C::From(1e-13, 2).Real, 1e-13);
}

TEST(ComplexArithmetic, OperatorsFollowTheTextbookRules) {
    const C l = C::From(1, 2), r = C::From(3, -4);
    const struct {
        C result;
        double re, im;
    } cases[] = {
        {l + r, 4, -2},
        {l - r, -2, 6},
        {l * r, 11, 2},
        {l / r, -0.2, 0.4},
        {-l, -1, -2},
        {C::Conjugate(l), 1, -2},
        {C::Inverse(r), 0.12, 0.16},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.result.Real, c.re);
        EXPECT_DOUBLE_EQ(c.result.Imaginary, c.im);
    }
    const C sign = C::Sign(C::From(3, 4));
    EXPECT_DOUBLE_EQ(sign.Real, 0.6);
    EXPECT_DOUBLE_EQ(sign.Imaginary, 0.8);
    EXPECT_TRUE(C::Sign(C::Zero()).IsZero());
}

TEST(ComplexArithmetic, DivisionByANearZeroDivisorRaisesTheDivisionError) {
    const C one = C::One();
    EXPECT_EQ(errorText<ComplexDivisionByZero>([&] { one / C::From(1e-7, 0); }), "Division by zero");
    EXPECT_NO_THROW(one / C::From(1e-5, 0));
    EXPECT_EQ(errorText<ComplexDivisionByZero>([] { C::Inverse(C::From(0, 0)); }), "Division by zero");
    EXPECT_THROW(C::Sign(C::From(1e-7, 0)), ComplexDivisionByZero);  // |z|^2 within tolerance
    EXPECT_THROW(C::LogN(C::From(5, 0), 1), ComplexDivisionByZero);
}

// ComplexParts carries a sweep's values: its operations must give TComplex's parts bit for bit,
// snapped or not, and fail where TComplex fails.
TEST(ComplexArithmetic, ComplexPartsComputeWhatTComplexComputes) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<double, double> values[] = {{3, 4},    {-0.5, 1e-13},  {0, -2},         {1e-12, 0},
                                                {-0.0, 7}, {1e300, 1e300}, {1e-300, -3e-7}, {inf, 1},
                                                {nan, 0},  {0, 0},         {2.5e-13, -0.0}, {1 + 1e-15, 1}};
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    for (bool snap : {true, false}) {
        ScopedComplexSettings settings({"i", false, snap});
        for (const auto& [a, b] : values)
            for (const auto& [c, d] : values) {
                const C l = C::From(a, b), r = C::From(c, d);
                const ComplexParts pl = ComplexParts::From(a, b), pr = ComplexParts::From(c, d);
                ASSERT_TRUE(same(l.Real, pl.Real) && same(l.Imaginary, pl.Imaginary)) << a << " " << b;
                const auto check = [&](const char* op, auto tcomplex, auto parts) {
                    std::string expected, actual;
                    C x;
                    ComplexParts y;
                    try {
                        x = tcomplex();
                    } catch (const ComplexDivisionByZero&) {
                        expected = "division by zero";
                    }
                    try {
                        y = parts();
                    } catch (const ComplexDivisionByZero&) {
                        actual = "division by zero";
                    }
                    EXPECT_EQ(expected, actual) << op;
                    EXPECT_TRUE(same(x.Real, y.Real) && same(x.Imaginary, y.Imaginary))
                        << "(" << a << ", " << b << ") " << op << " (" << c << ", " << d << ") snap " << snap << ": "
                        << x.Real << ", " << x.Imaginary << " against " << y.Real << ", " << y.Imaginary;
                };
                check(
                    "+", [&] { return l + r; }, [&] { return pl + pr; });
                check(
                    "-", [&] { return l - r; }, [&] { return pl - pr; });
                check(
                    "*", [&] { return l * r; }, [&] { return pl * pr; });
                check(
                    "/", [&] { return l / r; }, [&] { return pl / pr; });
                check(
                    "inverse", [&] { return C::Inverse(l); }, [&] { return ComplexParts::Inverse(pl); });
                try {
                    const double z = (l / r).Z;  // of the quotient's parts before snapping
                    EXPECT_TRUE(same(z, ComplexParts::QuotientModulus(pl, pr)))
                        << a << " " << b << " / " << c << " " << d;
                } catch (const ComplexDivisionByZero&) {
                    EXPECT_THROW(ComplexParts::QuotientModulus(pl, pr), ComplexDivisionByZero);
                }
            }
    }
}

TEST(ComplexComparison, EqualityUsesTheToleranceAndThereIsNoOrder) {
    const C a = C::From(2, 3), b = C::From(2 + 1e-13, 3), c = C::From(2, 3.1);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a <= b && a >= b);
    EXPECT_FALSE(a != b);
    EXPECT_EQ(C::Compare(a, b), 0);
    EXPECT_TRUE(a != c);
    EXPECT_FALSE(a < c || a > c || c < a || c > a);
    EXPECT_FALSE(a <= c || a >= c);
    EXPECT_EQ(C::Compare(a, c), -1);
    EXPECT_EQ(C::Compare(c, a), -1);
    EXPECT_TRUE(C::From(1e6, 0) == C::From(1e6 + 1e-7, 0));  // relative tolerance
    EXPECT_FALSE(C::From(1, 0) == C::From(1 + 1e-11, 0));
}

TEST(ComplexPredicates, ClassifyZeroInfiniteAndNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(C::From(1e-13, -1e-13).IsZero());
    EXPECT_FALSE(C::From(1e-11, 0).IsZero());
    EXPECT_TRUE(C::PositiveInfinity().IsInfinite());
    EXPECT_TRUE(C::From(0, -INFINITY).IsInfinite());
    EXPECT_TRUE(C::ComplexInfinity().IsComplexInfinite());
    EXPECT_FALSE(C::ComplexInfinity().IsNaN());
    EXPECT_TRUE(C::From(nan, 1).IsNaN());
    EXPECT_FALSE(C::From(nan, 1).IsComplexInfinite());
    EXPECT_EQ(C::From(3, 4).Modulus(), 25.0);
    EXPECT_EQ(C::Abs(C::From(3, 4)), 5.0);
}

TEST(ComplexText, ToStringWritesGeneralFormParts) {
    const struct {
        C value;
        const char* text;
    } cases[] = {
        {C::From(3, -4), "3 - 4i"},
        {C::From(0.1, 0), "0.1 + 0i"},
        {C::From(1.5, -0.25), "1.5 - 0.25i"},
        {C::From(-2, 1.0 / 3), "-2 + 0.333333333333333i"},
        {C::From(0, std::numeric_limits<double>::quiet_NaN()), "0 - NANi"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
}

TEST(ComplexText, ParseReadsWhatToStringWrites) {
    const struct {
        const char* text;
        double re, im;
    } cases[] = {
        {"3 + 4i", 3, 4},  {"3+4i", 3, 4}, {"3 + 4I", 3, 4},
        {" 3 +4 i", 3, 4}, {"5", 5, 0},    {"-1.5e2 - .25i", -150, -0.25},
        {"0 + 4i", 0, 4},  {"7 ", 7, 0},
    };
    for (const auto& c : cases) {
        const C value = C::Parse(c.text);
        EXPECT_EQ(value.Real, c.re) << c.text;
        EXPECT_EQ(value.Imaginary, c.im) << c.text;
    }
    for (const C& value : {C::From(3, -4), C::From(1.5, 0.25), C::From(-1e-3, 123456.789)})
        EXPECT_TRUE(C::Parse(value.ToString()) == value) << value.ToString();
}

TEST(ComplexText, ParseErrorsShowWhereReadingStopped) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"3 x 4i", "Could not parse required '+' (or '-') symbol [3 <?>x 4i]"},
        {"12abc", "Could not parse required '+' (or '-') symbol [12<?>abc]"},
        {"4i", "Could not parse required '+' (or '-') symbol [4<?>i]"},
        {"3 + 4", "Could not parse required 'i' symbol [3 + 4<?>]"},
        {"3 + 4j", "Could not parse required 'i' symbol [3 + 4<?>j]"},
        {"", "Could not parse real portion [<?>]"},
        {"abc", "Could not parse real portion [<?>abc]"},
        {"3 + xi", "Could not parse imaginary portion [3 + <?>xi]"},
        {"3 + 4i 5", "Unexpected characters [3 + 4i <?>5]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorText<ComplexConversionError>([&] { C::Parse(c.text); }), c.message) << c.text;
}

TEST(ComplexText, SymbolBeforeTheNumber) {
    ScopedComplexSettings before({"i", true, true});
    EXPECT_EQ(C::From(3, 4).ToString(), "3 + i4");
    const C value = C::Parse("3 - I 4");
    EXPECT_EQ(value.Real, 3.0);
    EXPECT_EQ(value.Imaginary, -4.0);
    EXPECT_EQ(errorText<ComplexConversionError>([] { C::Parse("3 + 4i"); }),
              "Could not parse required 'i' symbol [3 + <?>4i]");
}

TEST(ComplexText, ParseErrorsQuoteAtMostSixtyFourCharactersOfTheText) {
    const std::string pasted = std::string(20000, '1') + "\n+ 4i";
    const std::string ellipsis = "\u2026";
    EXPECT_EQ(errorText<ComplexConversionError>([&] { C::Parse(pasted); }),
              "Could not parse real portion [" + ellipsis + std::string(32, '1') + "<?>?+ 4i]");  // beyond the range
    EXPECT_EQ(errorText<ComplexConversionError>([&] { C::Parse("1 + " + std::string(100, 'x')); }),
              "Could not parse imaginary portion [1 + <?>" + std::string(32, 'x') + ellipsis + "]");
}

TEST(ComplexText, DecimalCommaPrintsWithACommaButIsNotReadBack) {
    const FormatSettings previous = formatSettings();
    FormatSettings comma;
    comma.decimalSeparator = ',';
    setFormatSettings(comma);
    const std::string text = C::From(0.1, -2.5).ToString();
    const std::string error = errorText<ComplexConversionError>([&] { C::Parse(text); });
    setFormatSettings(previous);

    EXPECT_EQ(text, "0,1 - 2,5i");
    EXPECT_EQ(error, "Could not parse required '+' (or '-') symbol [0<?>,1 - 2,5i]");
    EXPECT_EQ(C::From(0.1, 0).ToString(&comma), "0,1 + 0i");  // an explicit provider
}

TEST(ComplexConversion, RoundingAndRangeChecks) {
    EXPECT_EQ(C::From(2.5, 0).ToInt32(), 2);
    EXPECT_EQ(C::From(3.5, 0).ToInt32(), 4);
    EXPECT_EQ(C::From(-2.5, 0).ToInt32(), -2);
    EXPECT_EQ(static_cast<std::int32_t>(C::From(3.5, 0)), 4);
    EXPECT_EQ(C::Round(C::From(4.5, 0)), 4);
    EXPECT_EQ(C::Trunc(C::From(-2.7, 0)), -2);
    EXPECT_EQ(C::From(2.9, 0).ToUInt64(), 2u);
    EXPECT_EQ(C::From(4294967295.0, 0).ToUInt32(), 4294967295u);
    EXPECT_EQ(C::From(-128, 0).ToSByte(), -128);
    EXPECT_EQ(C::From(65535, 0).ToUInt16(), 65535);
    EXPECT_EQ(C::From(0.5f, 1e-13).ToSingle(), 0.5f);  // imaginary part within tolerance
    EXPECT_TRUE(C::From(-1, 0).ToBoolean());
    EXPECT_FALSE(C::From(0, 0).ToBoolean());
    EXPECT_EQ(C::From(-3, 4).ToChar(), '-');  // no imaginary check

    const std::function<void()> outOfRange[] = {
        [] { C::From(3e9, 0).ToInt32(); },
        [] { C::From(32768, 0).ToInt16(); },
        [] { C::From(-129, 0).ToSByte(); },
        [] { C::From(255.5, 0).ToByte(); },
        [] { C::From(-1, 0).ToUInt16(); },
        [] { C::From(4294967296.0, 0).ToUInt32(); },
        [] { C::From(-1.5, 0).ToUInt64(); },
        [] { C::From(1e19, 0).ToInt64(); },
        [] { C::From(std::numeric_limits<double>::quiet_NaN(), 0).ToInt32(); },
    };
    for (const auto& convert : outOfRange) EXPECT_THROW(convert(), ComplexRangeError);
    EXPECT_NO_THROW(C::From(-0.4, 0).ToUInt64());  // truncates to 0
}

TEST(ComplexConversion, ANonZeroImaginaryPartCannotBeSimplified) {
    const char* expected = "Could not simplify, imaginary part is non-zero [1 + 1i]";
    EXPECT_EQ(errorText<ComplexConversionError>([] { static_cast<double>(C::From(1, 1)); }), expected);
    EXPECT_EQ(errorText<ComplexConversionError>([] { C::From(1, 1).ToInt64(); }), expected);
    EXPECT_EQ(errorText<ComplexConversionError>([] { C::From(1, 1).ToBoolean(); }), expected);
    EXPECT_EQ(C::From(1.25, 0).ToDateTime(), 1.25);
}

// Worked values: each is a hand-checked identity or a textbook constant.
TEST(ComplexFunctions, KnownValues) {
    const double e = std::numbers::e;
    const struct {
        const char* name;
        C result;
        double re, im;
    } cases[] = {
        {"Ln(e)", C::Ln(C::From(e, 0)), 1, 0},
        {"Sqrt(-4)", C::Sqrt(C::From(-4, 0)), 0, 2},
        {"Sqrt(-2i)", C::Sqrt(C::From(0, -2)), 1, -1},
        {"Sqrt(3+4i)", C::Sqrt(C::From(3, 4)), 2, 1},
        {"Power(4, 0.5)", C::Power(C::From(4, 0), C::From(0.5, 0)), 2, 0},
        {"Power(0, 0)", C::Power(C::Zero(), C::Zero()), 1, 0},
        {"Power(0, 2)", C::Power(C::Zero(), C::From(2, 0)), 0, 0},
        {"SinH(0)", C::SinH(C::From(0, 0)), 0, 0},
        {"TanH(1)", C::TanH(C::From(1, 0)), 0.7615941559557649, 0},
        {"Sec(0)", C::Sec(C::Zero()), 1, 0},
        {"ArcTan(1)", C::ArcTan(C::From(1, 0)), std::numbers::pi / 4, 0},
        {"Log10(1000)", C::Log10(C::From(1000, 0)), 3, 0},
        {"Log2(8)", C::Log2(C::From(8, 0)), 3, 0},
        {"LogN(81, 3)", C::LogN(C::From(81, 0), 3), 4, 0},
        {"Exp(i pi)", C::Exp(C::From(0, std::numbers::pi)), -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.result.Real, c.re, 1e-15) << c.name;
        EXPECT_NEAR(c.result.Imaginary, c.im, 1e-15) << c.name;
    }
}

TEST(ComplexFunctions, SpecialResultsAtPolesAndZero) {
    EXPECT_EQ(C::ArcTanH(C::From(1, 0)).Real, INFINITY);
    EXPECT_EQ(C::ArcTanH(C::From(-1, 0)).Real, -INFINITY);
    EXPECT_EQ(C::ArcCotH(C::From(1, 0)).Real, INFINITY);
    EXPECT_EQ(C::Ln(C::Zero()).Real, -INFINITY);
    EXPECT_EQ(C::Log10(C::Zero()).Real, -INFINITY);
    EXPECT_EQ(C::LogN(C::Zero(), 10).Real, -INFINITY);
    EXPECT_TRUE(C::Tan(C::HalfPi()).IsComplexInfinite());
    for (const auto& fn : {C::Cot, C::Csc, C::ArcCsc, C::ArcSec, C::CotH, C::CscH, C::ArcCscH, C::ArcSecH})
        EXPECT_TRUE(fn(C::Zero()).IsComplexInfinite());
    EXPECT_TRUE(C::TanH(C::Zero()).IsZero());
    EXPECT_EQ(C::Sqrt(C::From(1e-13, 1e-13)).Theta, C::From(1e-13, 1e-13).Theta);  // zero is returned unchanged
}

// The functions against std::complex<long double> at points spread over the four quadrants.
TEST(ComplexFunctions, AgreeWithTheStandardLibrary) {
    using Fn = C (*)(const C&);
    using StdFn = std::function<Std(Std)>;
    const Std one(1);
    const struct {
        const char* name;
        Fn ours;
        StdFn reference;
    } functions[] = {
        {"Exp", C::Exp, [](Std z) { return std::exp(z); }},
        {"Ln", C::Ln, [](Std z) { return std::log(z); }},
        {"Log10", C::Log10, [](Std z) { return std::log10(z); }},
        {"Sqr", C::Sqr, [](Std z) { return z * z; }},
        {"Sqrt", C::Sqrt, [](Std z) { return std::sqrt(z); }},
        {"Sin", C::Sin, [](Std z) { return std::sin(z); }},
        {"Cos", C::Cos, [](Std z) { return std::cos(z); }},
        {"Tan", C::Tan, [](Std z) { return std::tan(z); }},
        {"Cot", C::Cot, [&](Std z) { return one / std::tan(z); }},
        {"Csc", C::Csc, [&](Std z) { return one / std::sin(z); }},
        {"Sec", C::Sec, [&](Std z) { return one / std::cos(z); }},
        {"ArcSin", C::ArcSin, [](Std z) { return std::asin(z); }},
        {"ArcCos", C::ArcCos, [](Std z) { return std::acos(z); }},
        {"ArcTan", C::ArcTan, [](Std z) { return std::atan(z); }},
        {"ArcCot", C::ArcCot, [&](Std z) { return std::atan(one / z); }},
        {"ArcCsc", C::ArcCsc, [&](Std z) { return std::asin(one / z); }},
        {"ArcSec", C::ArcSec, [&](Std z) { return std::acos(one / z); }},
        {"SinH", C::SinH, [](Std z) { return std::sinh(z); }},
        {"CosH", C::CosH, [](Std z) { return std::cosh(z); }},
        {"TanH", C::TanH, [](Std z) { return std::tanh(z); }},
        {"CotH", C::CotH, [&](Std z) { return one / std::tanh(z); }},
        {"CscH", C::CscH, [&](Std z) { return one / std::sinh(z); }},
        {"SecH", C::SecH, [&](Std z) { return one / std::cosh(z); }},
        {"ArcSinH", C::ArcSinH, [](Std z) { return std::asinh(z); }},
        {"ArcCosH", C::ArcCosH, [](Std z) { return std::acosh(z); }},
        {"ArcTanH", C::ArcTanH, [](Std z) { return std::atanh(z); }},
        {"ArcCotH", C::ArcCotH, [&](Std z) { return std::atanh(one / z); }},
        {"ArcCscH", C::ArcCscH, [&](Std z) { return std::asinh(one / z); }},
        {"ArcSecH", C::ArcSecH, [&](Std z) { return std::acosh(one / z); }},
    };
    const Std points[] = {{0.5, 0.25}, {-0.7, 1.3}, {-1.5, -0.4}, {2.2, -0.9}, {0.3, 0.1}};
    for (const auto& f : functions) {
        for (const Std& p : points) {
            const C ours = f.ours(C::From(static_cast<double>(p.real()), static_cast<double>(p.imag())));
            const Std expected = f.reference(p);
            const double tolerance = 1e-13 * std::max(1.0L, std::abs(expected));
            EXPECT_NEAR(ours.Real, expected.real(), tolerance) << f.name << p;
            EXPECT_NEAR(ours.Imaginary, expected.imag(), tolerance) << f.name << p;
        }
    }
    const C power = C::Power(C::From(1, 1), C::From(0.5, -2));
    const Std reference = std::pow(Std(1, 1), Std(0.5, -2));
    EXPECT_NEAR(power.Real, reference.real(), 1e-13);
    EXPECT_NEAR(power.Imaginary, reference.imag(), 1e-13);
}

}  // namespace
}  // namespace tx
