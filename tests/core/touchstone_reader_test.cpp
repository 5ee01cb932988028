// The Touchstone 1.x reader (Touchstone File Format, Rev. 1.1, EIA/IBIS Open
// Forum, 2002) on the forms analysers and their programs write, the refusals, and the sweep's
// interpolation.
#include "core/networks/touchstone_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

namespace tx {
namespace {

using Z = std::complex<double>;

struct ReadCase {
    const char* what;
    const char* text;
    int ports;
    double r;
    double f1, f2;  // Hz of the first and last point
    Z s1, s2;       // S11 at them
};

Z polarDegrees(double m, double deg) { return std::polar(m, deg * std::numbers::pi / 180); }

TEST(TouchstoneReader, ReadsTheFormsAnalysersWrite) {
    // -6.020599913280 dB is |S| = 0.5.
    const char* db =
        "# MHZ S DB R 50.000000000000\n1.000000000000 -6.020599913280 90.000000000000\n"
        "2.000000000000 0.000000000000 -180.000000000000\n";
    const ReadCase cases[] = {
        {"pocket analyser: header comment, CR LF, integer Hz, '% f' fields",
         "!File created by a pocket analyser\r\n# Hz S RI R 50\r\n50000  0.123456 -0.654321\r\n"
         "1000000 -0.500000  0.250000\r\n",
         1,
         50,
         50e3,
         1e6,
         {0.123456, -0.654321},
         {-0.5, 0.25}},
        {"padded frequency, exponents",
         "# HZ S RI R 50\n  1000000 1.5e-01 -2E-1\n 12000000 -3.25e-2 +0.5\n",
         1,
         50,
         1e6,
         12e6,
         {0.15, -0.2},
         {-0.0325, 0.5}},
        {"12-decimal fixed fields in dB", db, 1, 50, 1e6, 2e6, {0, 0.5}, {-1, 0}},
        {"Windows program: MA", "# HZ S MA R 50\n7000000 0.5 -90\n", 1, 50, 7e6, 7e6, polarDegrees(0.5, -90),
         polarDegrees(0.5, -90)},
        {"'#' alone: GHz S MA R 50", "#\n1.5 0.3 45\n2 0.2 0\n", 1, 50, 1.5e9, 2e9, polarDegrees(0.3, 45), {0.2, 0}},
        {"options in any order and case, a non-integer R, kHz",
         "# r 75.5 ri kHz s\n100 0.1 0.2\n",
         1,
         75.5,
         100e3,
         100e3,
         {0.1, 0.2},
         {0.1, 0.2}},
        {"Z normalised to R", "# MHz Z RI R 50\n1 1 0\n2 2 0\n", 1, 50, 1e6, 2e6, {0, 0}, {1.0 / 3, 0}},
        {"Y normalised to R", "# MHz Y RI R 75\n1 0.5 0\n2 0 1\n", 1, 75, 1e6, 2e6, {1.0 / 3, 0}, {0, -1}},
        {"tabs, trailing comments, a second option line ignored, a blank line",
         "! header\n#\tMHz\tS\tRI\tR\t50 ! options\n\n1\t0.1\t0 ! first\n# GHz Z MA R 75\n2 0.2 0\n",
         1,
         50,
         1e6,
         2e6,
         {0.1, 0},
         {0.2, 0}},
        {"two-port: the first pair, analyser zeros for S12 and S22, then noise data",
         "# Hz S RI R 50\n1000000 0.1 0.2 0.9 0 0 0 0 0\n2000000 0.3 0.4 0.8 0 0 0 0 0\n"
         "1000000 1.5 0.6 30 0.3\n",
         2,
         50,
         1e6,
         2e6,
         {0.1, 0.2},
         {0.3, 0.4}},
        {"no final line end", "# MHz S RI\n3 0.25 0", 1, 50, 3e6, 3e6, {0.25, 0}, {0.25, 0}},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF# MHz S RI\n3 0.25 0\n", 1, 50, 3e6, 3e6, {0.25, 0}, {0.25, 0}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const OnePortSweep sweep = readTouchstone(c.text, c.ports, "antenna.s1p");
        EXPECT_EQ(sweep.referenceResistance, c.r);
        ASSERT_FALSE(sweep.frequencies.empty());
        EXPECT_DOUBLE_EQ(sweep.frequencies.front(), c.f1);
        EXPECT_DOUBLE_EQ(sweep.frequencies.back(), c.f2);
        EXPECT_LT(std::abs(sweep.reflections.front() - c.s1), 1e-12) << sweep.reflections.front();
        EXPECT_LT(std::abs(sweep.reflections.back() - c.s2), 1e-12) << sweep.reflections.back();
        EXPECT_EQ(sweep.activeLoadLine, 0);
    }
}

TEST(TouchstoneReader, RefusesWithTheFileAndTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"PK\x03\x04 binary", "antenna.s1p, line 1: not a Touchstone file (\"PK??\" is not a number)"},
        {"<html>\n", "antenna.s1p, line 1: not a Touchstone file (\"<html>\" is not a number)"},
        {"! no options\n1 0.5 0\n", "antenna.s1p, line 2: not a Touchstone file (no option line before the data)"},
        {"[Version] 2.0\n# GHz S MA R 50\n",
         "antenna.s1p, line 1: a Touchstone 2 file (only version 1 files are read)"},
        {"# MHz S RI R 50\n! nothing\n", "antenna.s1p, line 3: the file holds no data"},
        {"", "antenna.s1p, line 1: the file holds no data"},
        {"# MHz S RI R 50\n1 0 0\n2 0 0\n2 0 0\n", "antenna.s1p, line 4: the frequency does not ascend"},
        {"# MHz S RI R 50\n2 0 0\n1 0 0\n", "antenna.s1p, line 3: the frequency does not ascend"},
        {"# MHz S RI R 50\n1 0.5\n", "antenna.s1p, line 2: too few numbers (3 expected)"},
        {"# MHz S RI R 50\n1 0.5 0 7\n", "antenna.s1p, line 2: too many numbers (3 expected)"},
        {"# MHz S RI R 50\n1 0.5 zero\n", "antenna.s1p, line 2: \"zero\" is not a number"},
        {"# MHz S RI R 50\n1 0.5 0\n<html>\n", "antenna.s1p, line 3: \"<html>\" is not a number"},
        {"# MHz S RI R 50\n1 0.5 inf\n", "antenna.s1p, line 2: \"inf\" is not a number"},
        {"# MHz S RI R 50\n1 +-0.5 0\n", "antenna.s1p, line 2: \"+-0.5\" is not a number"},
        {"# MHz S RI R 0\n", "antenna.s1p, line 1: the reference resistance R is not positive"},
        {"# MHz S RI R -50\n", "antenna.s1p, line 1: the reference resistance R is not positive"},
        {"# MHz S RI R\n", "antenna.s1p, line 1: R has no value"},
        {"# MHz T RI R 50\n", "antenna.s1p, line 1: unknown parameter or format \"T\""},
        {"# MHz S XY R 50\n", "antenna.s1p, line 1: unknown parameter or format \"XY\""},
        {"# MHz H RI R 50\n", "antenna.s1p, line 1: \"H\" parameters describe no one-port load"},
        {"# MHz S RI R 50\n0 0 0\n", "antenna.s1p, line 2: the frequency is not positive"},
        {"# MHz Z RI R 50\n1 -1 0\n", "antenna.s1p, line 2: the load has no finite reflection"},
    };
    for (const auto& c : cases) {
        try {
            readTouchstone(c.text, 1, "antenna.s1p");
            ADD_FAILURE() << "read: " << c.text;
        } catch (const TouchstoneError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(TouchstoneReader, LimitsPointsAndSize) {
    std::string text = "# Hz S RI R 50\n";
    for (std::size_t i = 1; i <= kTouchstoneMaxPoints; ++i) text += std::to_string(i) + " 0 0\n";
    EXPECT_EQ(readTouchstone(text, 1, "big.s1p").frequencies.size(), kTouchstoneMaxPoints);
    text += "100001 0 0\n";
    try {
        readTouchstone(text, 1, "big.s1p");
        ADD_FAILURE();
    } catch (const TouchstoneError& e) {
        EXPECT_STREQ(e.what(), "big.s1p, line 100002: more than 100,000 points");
    }
    // Over 32 MiB is refused whatever it holds (here comments only).
    std::string huge(kTouchstoneMaxBytes + 1, ' ');
    huge.front() = '!';
    EXPECT_THROW(readTouchstone(huge, 1, "huge.s1p"), TouchstoneError);
}

TEST(TouchstoneReader, AnActiveLoadIsReadAndItsFirstLineRecorded) {
    const OnePortSweep sweep = readTouchstone("# MHz S MA\n1 0.9 0\n2 1.2 10\n3 1.5 0\n", 1, "amp.s1p");
    EXPECT_EQ(sweep.frequencies.size(), 3u);
    EXPECT_EQ(sweep.activeLoadLine, 3);
    // |S| = 1 (a lossless load, written as real and imaginary parts) is no warning.
    EXPECT_EQ(readTouchstone("# MHz S RI\n1 0.6 0.8\n", 1, "open.s1p").activeLoadLine, 0);
}

TEST(TouchstoneReader, ReadsFilesAndTakesTheirPortsFromTheName) {
    const auto dir = std::filesystem::temp_directory_path() / ("tellurix_touchstone_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto two = dir / "dut.S2P";
    std::ofstream(two) << "# MHz S RI R 50\n1 0.1 0.2 0 0 0 0 0 0\n";
    const OnePortSweep sweep = readTouchstoneFile(two.string());
    EXPECT_EQ(sweep.reflections.front(), Z(0.1, 0.2));
    const auto one = dir / "ant.s1p";
    std::ofstream(one) << "# MHz S RI R 50\n1 0.1 0.2 0 0 0 0 0 0\n";
    try {
        readTouchstoneFile(one.string());
        ADD_FAILURE();
    } catch (const TouchstoneError& e) {
        EXPECT_STREQ(e.what(), "ant.s1p, line 2: too many numbers (3 expected)");
    }
    EXPECT_THROW(readTouchstoneFile((dir / "missing.s1p").string()), TouchstoneError);
    std::filesystem::remove_all(dir);
}

TEST(OnePortSweep, InterpolatesReAndImBetweenPointsAndRefusesOutside) {
    const OnePortSweep sweep = readTouchstone("# MHz S RI R 50\n1 0.2 -0.4\n3 0.6 0.4\n30 0 0\n", 1, "a.s1p");
    EXPECT_EQ(sweep.reflectionAt(1e6), Z(0.2, -0.4));
    EXPECT_EQ(sweep.reflectionAt(3e6), Z(0.6, 0.4));
    EXPECT_LT(std::abs(sweep.reflectionAt(1.5e6) - Z(0.3, -0.2)), 1e-15);
    EXPECT_LT(std::abs(sweep.reflectionAt(16.5e6) - Z(0.3, 0.2)), 1e-15);
    EXPECT_LT(std::abs(sweep.impedanceAt(30e6) - Z(50, 0)), 1e-12);
    for (const double f : {0.999e6, 30.001e6, -1.0}) {
        try {
            sweep.reflectionAt(f);
            ADD_FAILURE() << f;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "The frequency lies outside the sweep (1–30 MHz)");
        }
    }
    EXPECT_TRUE(std::isinf(impedanceOfReflection(1.0, 50).real()));
}

}  // namespace
}  // namespace tx
