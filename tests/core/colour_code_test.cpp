// The resistor colour code of IEC 60062:2016, "Marking codes for resistors and capacitors".
#include "core/components/colour_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace tx {
namespace {

using B = BandColour;

std::string names(const std::vector<BandColour>& bands) {
    std::string out;
    for (BandColour b : bands) out += std::string(bandColourName(b)) + " ";
    return out;
}

TEST(ColourCode, BandsOfAValue) {
    struct Case {
        double ohms;
        int bands;
        std::vector<BandColour> code;
    } cases[] = {
        {4700, 4, {B::Yellow, B::Violet, B::Red, B::Gold}},
        {470, 4, {B::Yellow, B::Violet, B::Brown, B::Gold}},
        {10, 4, {B::Brown, B::Black, B::Black, B::Gold}},
        {1, 4, {B::Brown, B::Black, B::Gold, B::Gold}},
        {0.47, 4, {B::Yellow, B::Violet, B::Silver, B::Gold}},
        {0.01, 4, {B::Brown, B::Black, B::Pink, B::Gold}},
        {82e9, 4, {B::Grey, B::Red, B::White, B::Gold}},
        {4990, 5, {B::Yellow, B::White, B::White, B::Brown, B::Brown}},
        {100, 5, {B::Brown, B::Black, B::Black, B::Black, B::Brown}},
        {1, 5, {B::Brown, B::Black, B::Black, B::Silver, B::Brown}},
        {0.1, 5, {B::Brown, B::Black, B::Black, B::Pink, B::Brown}},
        {976e6, 5, {B::White, B::Violet, B::Blue, B::Blue, B::Brown}},
        {4700, 5, {B::Yellow, B::Violet, B::Black, B::Brown, B::Brown}},  // an E24 value in five bands
    };
    for (const Case& c : cases) EXPECT_EQ(names(colourBands(c.ohms, c.bands)), names(c.code)) << c.ohms;
    EXPECT_EQ(bandCount(ESeries::E24), 4);
    EXPECT_EQ(bandCount(ESeries::E48), 5);
}

// Every value of a series over the decades the multipliers reach reads back as itself.
TEST(ColourCode, EverySeriesValueReadsBack) {
    for (ESeries series : {ESeries::E6, ESeries::E24, ESeries::E96, ESeries::E192}) {
        const int bands = bandCount(series);
        const double tolerance = bands == 4 ? 5 : 1;
        // Two digits span 10^-3 ... 10^10, three 10^-1 ... 10^11 (pink to white).
        const std::vector<double> values = bands == 4 ? eSeriesValues(series, -2, 12) : eSeriesValues(series, -1, 12);
        for (double v : values) {
            const std::vector<BandColour> code = colourBands(v, bands);
            ASSERT_EQ(code.size(), static_cast<std::size_t>(bands));
            const BandReading r = readColourBands(code);
            ASSERT_EQ(r.ohms, v) << names(code);
            ASSERT_EQ(r.tolerancePercent, tolerance);
        }
    }
}

TEST(ColourCode, ValueAndToleranceOfBands) {
    struct Case {
        std::vector<BandColour> bands;
        double ohms, tolerance;
    } cases[] = {
        {{B::Red, B::Red, B::Orange, B::Silver}, 22000, 10},
        {{B::Brown, B::Green, B::Gold, B::Red}, 1.5, 2},
        {{B::White, B::White, B::White, B::Green}, 99e9, 0.5},
        {{B::Orange, B::Orange, B::Pink, B::Blue}, 0.033, 0.25},
        {{B::Brown, B::Black, B::Black, B::Black, B::Violet}, 100, 0.1},
        {{B::Red, B::Black, B::Green, B::Silver, B::Orange}, 2.05, 0.05},
        {{B::Blue, B::Grey, B::Black, B::Red, B::Yellow}, 68000, 0.02},
        {{B::Brown, B::Black, B::Black, B::Pink, B::Gold}, 0.1, 5},
    };
    for (const Case& c : cases) {
        const BandReading r = readColourBands(c.bands);
        EXPECT_EQ(r.ohms, c.ohms) << names(c.bands);
        EXPECT_EQ(r.tolerancePercent, c.tolerance) << names(c.bands);
    }
}

TEST(ColourCode, RefusesBandsThatNameNoValue) {
    struct Case {
        std::vector<BandColour> bands;
        const char* message;
        int band;  // the band the refusal names (0: none, a wrong number of bands)
    } cases[] = {
        {{B::Black, B::Red, B::Red, B::Gold}, "A black first band names no value", 1},
        {{B::Gold, B::Red, B::Red, B::Gold}, "A gold band names no digit (band 1)", 1},
        {{B::Red, B::Silver, B::Red, B::Gold}, "A silver band names no digit (band 2)", 2},
        {{B::Red, B::Red, B::Pink, B::Red, B::Brown}, "A pink band names no digit (band 3)", 3},
        {{B::Red, B::Red, B::Red, B::Black}, "A black band names no tolerance", 4},
        {{B::Red, B::Red, B::Red, B::White}, "A white band names no tolerance", 4},
        {{B::Red, B::Red, B::Red, B::Red, B::Pink}, "A pink band names no tolerance", 5},
        // Charts give grey as 0.05 % and as 0.1 %: not read as either.
        {{B::Red, B::Red, B::Red, B::Grey}, "A grey band names no tolerance", 4},
        {{B::Red, B::Red, B::Red}, "A colour code has 4 or 5 bands", 0},
    };
    for (const Case& c : cases) {
        try {
            readColourBands(c.bands);
            ADD_FAILURE() << c.message;
        } catch (const BandError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.field(), c.band) << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(c.band, 0) << c.message;
        }
    }
    // Values the bands cannot carry: a third figure in four bands, beyond pink and white.
    for (double ohms : {4750.0, 0.001, 1e11, 0.0, std::nan("")})
        EXPECT_THROW(colourBands(ohms, 4), std::invalid_argument) << ohms;
    EXPECT_THROW(colourBands(4753, 5), std::invalid_argument);
    EXPECT_THROW(colourBands(0.0999, 5), std::invalid_argument);
    EXPECT_THROW(colourBands(470, 6), std::invalid_argument);
}

}  // namespace
}  // namespace tx
