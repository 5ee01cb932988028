// Parsing and printing numbers with the regional settings, as every calculator does.
#include "core/numbers/numbers.h"
#include "core/numbers/format_settings.h"
#include "core/numbers/prefixed_number.h"
#include "core/numbers/quoted_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace tx {
namespace {

// Installs a decimal-comma locale for the lifetime of the object.
class CommaLocale {
public:
    CommaLocale() : previous_(formatSettings()) {
        FormatSettings comma;
        comma.decimalSeparator = ',';
        comma.thousandSeparator = '.';
        setFormatSettings(comma);
    }
    ~CommaLocale() { setFormatSettings(previous_); }

private:
    FormatSettings previous_;
};

struct ParseCase {
    const char* text;
    bool parses;
    double value;
};

TEST(ParseDouble, AcceptsTheInlineCheckGrammar) {
    const ParseCase cases[] = {
        {"1e3", true, 1000}, {" 12 ", true, 12},    {"-2.5", true, -2.5}, {"+7", true, 7},      {"1.", true, 1},
        {".5", true, 0.5},   {"1E-3", true, 0.001}, {"\t3\t", true, 3},   {"", false, 0},       {"   ", false, 0},
        {"12 pf", false, 0}, {"1,5", false, 0},     {"1e400", false, 0},  {"-1e400", false, 0}, {"abc", false, 0},
        {"1e", false, 0},    {"-", false, 0},       {"1,000", false, 0},  {"1 2", false, 0},    {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        const auto parsed = parseDouble(c.text);
        EXPECT_EQ(parsed.has_value(), c.parses) << '"' << c.text << '"';
        if (parsed && c.parses) {
            EXPECT_DOUBLE_EQ(*parsed, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(ParseDouble, ReadsNonFiniteWordsInAnyCase) {
    EXPECT_TRUE(std::isnan(*parseDouble("NAN")));
    EXPECT_TRUE(std::isnan(*parseDouble("nan")));
    EXPECT_EQ(*parseDouble("INF"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(*parseDouble("+inf"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(*parseDouble("-inf"), -std::numeric_limits<double>::infinity());
    EXPECT_FALSE(parseDouble("infinity").has_value());
}

TEST(ParseExtended, HasNoDoubleRangeLimit) {
    const auto value = parseExtended("1e400");
    ASSERT_TRUE(value.has_value());
    EXPECT_GT(*value, static_cast<long double>(std::numeric_limits<double>::max()));
    EXPECT_FALSE(parseExtended("letters").has_value());
}

TEST(ParseDouble, FollowsADecimalCommaLocale) {
    CommaLocale comma;
    EXPECT_DOUBLE_EQ(*parseDouble("1,5"), 1.5);
    EXPECT_FALSE(parseDouble("1.5").has_value());
    EXPECT_DOUBLE_EQ(*parseInvariantExtended("1.5"), 1.5L);
}

struct FormatCase {
    const char* pattern;
    long double value;
    const char* expected;
};

TEST(FormatFloat, PrintsLikeTheDesktopFormat) {
    const FormatCase cases[] = {
        {"%.2f pf", 196.8959L, "196.90 pf"},
        {"%.2f", 0.125L, "0.13"},  // half away from zero
        {"%.2f", 2.675, "2.67"},   // the double below 2.675 stays below
        {"%.2f", -0.001L, "0.00"},
        {"%.0f", 2.5L, "3"},
        {"%.3f", -1.0005L, "-1.001"},
        {"%.2f", 999.999L, "1000.00"},
        {"%3.5f", 1.5L, "1.50000"},
        {"%8.2f|", 3.14159L, "    3.14|"},
        {"%-8.2f|", 3.14159L, "3.14    |"},
        {"%e", 1234.5L, "1.23450000000000E+003"},
        {"%.3e", 1234.5L, "1.23E+003"},
        {"%.3e", 0.000123456L, "1.23E-004"},
        {"%.2n", 1234567.891L, "1,234,567.89"},
        {"%g", 0.1L, "0.1"},
        {"%.2f ohms", std::numeric_limits<long double>::infinity(), "INF ohms"},
        {"%.2f", -std::numeric_limits<long double>::infinity(), "-INF"},
        {"%.2f uh", std::numeric_limits<long double>::quiet_NaN(), "NAN uh"},
        {"100%%: %.1f", 0.25L, "100%: 0.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatFloat(c.pattern, c.value), c.expected) << c.pattern;
}

TEST(FormatGeneral, UsesFifteenSignificantDigits) {
    const FormatCase cases[] = {
        {"", 0.1L, "0.1"},       {"", 123.456L, "123.456"}, {"", 1.0L / 3, "0.333333333333333"},
        {"", 1.5e-7L, "1.5E-7"}, {"", 1e20L, "1E20"},       {"", 123456789012345.0L, "123456789012345"},
        {"", 0.0001L, "0.0001"}, {"", 0.00001L, "0.00001"}, {"", 0.000001L, "1E-6"},
        {"", -42.0L, "-42"},     {"", 0.0L, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatGeneral(c.value), c.expected);
}

// Component values keep three significant digits where the two-decimal pattern would show
// fewer, and their exact text where it shows three or more.
TEST(FormatFixedShowingDigits, AddsDecimalsUntilThreeDigitsShow) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const struct {
        long double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {0.4547L, 2, "0.455"},
        {0.023809L, 2, "0.0238"},
        {-0.0238L, 2, "-0.0238"},
        {0.0999L, 2, "0.100"},
        {0.0099996L, 2, "0.0100"},  // rounding up ends it
        {5.351L, 2, "5.35"},
        {1.0L, 2, "1.00"},
        {196.896L, 2, "196.90"},  // three already
        {0.995L, 2, "1.00"},
        {0.9996L, 2, "1.00"},  // the pattern rounds up to three
        {0.0061403L, 5, "0.00614"},
        {0.00079577L, 5, "0.000796"},
        {1.5e-9L, 2, "0.00000000150"},
        {0, 2, "0.00"},
        {inf, 2, "INF"},
        {-inf, 2, "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixedShowingDigits(c.value, c.decimals, 3), c.expected) << static_cast<double>(c.value);
    EXPECT_EQ(formatFixedShowingDigits(std::numeric_limits<long double>::quiet_NaN(), 2, 3), "NAN");
    EXPECT_EQ(formatFixedShowingDigits(0.004L, 2, 1), "0.004");
    CommaLocale comma;
    EXPECT_EQ(formatFixedShowingDigits(0.4547L, 2, 3), "0,455");
}

TEST(Format, MixesArgumentsAndRejectsMismatches) {
    EXPECT_EQ(format("%s [%s<?>%s]", {std::string("abc"), std::string("a"), std::string("bc")}), "abc [a<?>bc]");
    EXPECT_EQ(format("%d turns, %.2f uh", {12LL, 3.456L}), "12 turns, 3.46 uh");
    EXPECT_THROW(format("%d", {1.5L}), std::invalid_argument);
    EXPECT_THROW(format("%.2f %.2f", {1.5L}), std::invalid_argument);
}

TEST(FormatFloat, PrintsWithTheRegionalSeparator) {
    CommaLocale comma;
    EXPECT_EQ(formatFloat("%.2f", 1.5L), "1,50");
    EXPECT_EQ(formatGeneral(0.25L), "0,25");
    EXPECT_EQ(formatFloat("%.1n", 1234.5L), "1.234,5");
}

// Messages quote what was typed; a pasted text of thousands of characters, line breaks or
// direction overrides must not turn a message into a wall of text or reorder it.
TEST(QuotedInput, CutsAtSixtyFourCharactersAndMasksControls) {
    const std::string ellipsis = "\u2026";
    const std::string umlauts = [] {
        std::string s;
        for (int i = 0; i < 70; ++i) s += "\u00e4";
        return s;
    }();
    const struct {
        std::string text, quoted;
    } cases[] = {
        {"12 pf", "12 pf"},
        {std::string(64, 'x'), std::string(64, 'x')},
        {std::string(32767, 'x'), std::string(64, 'x') + ellipsis},
        {std::string("a\nb\0c\t\x7f", 7), "a?b?c??"},
        {"abc\u202edef\u2066", "abc?def?"},  // right-to-left override, isolate
        {"\xff\xc3x\xe2\x82", "??x??"},      // not UTF-8
        {"\xed\xa0\x80", "???"},             // a surrogate
        {umlauts, umlauts.substr(0, 128) + ellipsis},
    };
    for (const auto& c : cases) EXPECT_EQ(quotedInput(c.text), c.quoted) << c.text.substr(0, 80);
    EXPECT_EQ(quotedInputEnd(std::string(100, 'y') + "end", 5), ellipsis + "yyend");
    EXPECT_EQ(quotedInputEnd(umlauts, 2), ellipsis + "\u00e4\u00e4");
    EXPECT_EQ(quotedInputEnd("short"), "short");
}

// A target typed with a prefix letter after it; anything else after the number is refused.
TEST(PrefixedNumber, ReadsOnePrefixLetterAfterTheNumber) {
    const std::optional<double> none;
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"4.7k", 4700},
        {" 4.7 k ", 4700},
        {"100n", 100e-9},
        {"2.2u", 2.2e-6},
        {"2.2\u00B5", 2.2e-6},  // the micro sign
        {"2.2\u03BC", 2.2e-6},  // the Greek mu
        {"3m", 3e-3},
        {"1.5M", 1.5e6},
        {"2G", 2e9},
        {"10p", 10e-12},
        {"47", 47},
        {"INF", std::numeric_limits<double>::infinity()},  // read, and refused by the search
        {"k", none},
        {" k", none},
        {"4.7K", none},
        {"4.7kk", none},
        {"4.7 x", none},
        {"1e306G", none},  // beyond the doubles
        {"", none},
    };
    for (const auto& c : cases) {
        const std::optional<double> read = parsePrefixedNumber(c.text);
        ASSERT_EQ(read.has_value(), c.value.has_value()) << c.text;
        if (read) {
            EXPECT_DOUBLE_EQ(*read, *c.value) << c.text;
        }
    }
    // The double nearest the typed value, as the standard values are built.
    EXPECT_EQ(parsePrefixedNumber("100n"), 1e-7);
    EXPECT_EQ(parsePrefixedNumber("4.7p"), 4.7e-12);
    EXPECT_EQ(parsePrefixedNumber("1e2n"), 1e-7);
    const CommaLocale comma;
    EXPECT_EQ(parsePrefixedNumber("4,7k"), 4700);
    EXPECT_EQ(parsePrefixedNumber("4.7k"), std::nullopt);
}

TEST(PrefixedNumber, WritesAPartAsItsMarkingReads) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{4700, "4.7k"},   {470, "470"},      {1.02e6, "1.02M"}, {2.2e-6, "2.2\u00B5"},
                 {0.47, "470m"},   {10, "10"},        {1, "1"},          {100e-12, "100p"},
                 {999.6, "1k"},    {0, "0"},          {1.5e12, "1.5T"},  {4.7e-15, "4.7e-15"},
                 {1e308, "1e308"}, {9.996e20, "1e21"}};
    for (const auto& c : cases) EXPECT_EQ(prefixedText(c.value), c.text) << c.value;
    // A combined value to four figures.
    EXPECT_EQ(prefixedText(3717.09, 4), "3.717k");
    EXPECT_EQ(prefixedText(4800, 4), "4.8k");
    EXPECT_EQ(prefixedText(999.96, 4), "1k");
    const CommaLocale comma;
    EXPECT_EQ(prefixedText(4700), "4,7k");
}

}  // namespace
}  // namespace tx
