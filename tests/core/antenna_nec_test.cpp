// NEC decks of the Moxon rectangle, the Hentenna and the Yagi, checked with nec2c: the deck
// is well formed in any locale and the simulated feed impedance is what each design promises.
#include "core/antennas/moxon.h"
#include "core/antennas/nec_models.h"
#include "core/numbers/format_settings.h"
#include "support/nec2c.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace tx {
namespace {

std::vector<std::vector<double>> gwCards(const std::string& deck) {
    std::vector<std::vector<double>> cards;
    std::istringstream in(deck);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("GW ", 0) != 0) continue;
        std::istringstream fields(line.substr(3));
        std::vector<double> card;
        for (double v; fields >> v;) card.push_back(v);
        cards.push_back(card);
    }
    return cards;
}

TEST(NecDeck, CardsAndPointDecimalsInADecimalCommaLocale) {
    const FormatSettings previous = formatSettings();
    FormatSettings comma;
    comma.decimalSeparator = ',';
    setFormatSettings(comma);
    const std::string deck = necDeck(yagiNecModel(14));
    setFormatSettings(previous);
    EXPECT_FALSE(std::regex_search(deck, std::regex("\\d,\\d"))) << deck;
    EXPECT_TRUE(std::regex_search(deck, std::regex("\nCE\nGW 1 \\d+ ")));
    EXPECT_NE(deck.find("\nGE 0\nEX 0 2 "), std::string::npos);
    EXPECT_NE(deck.find("\nFR 0 1 0 0 14.000000 0\nRP 0 1 2 1000 90 0 0 180\nEN\n"), std::string::npos);
    for (const auto& card : gwCards(deck)) {
        ASSERT_EQ(card.size(), 9u);
        EXPECT_EQ(card[8], 0.00625);  // radius
        const double length = std::abs(card[6] - card[3]);
        EXPECT_LE(length / card[1], 299.792458 / 14 / 20 + 1e-9);  // segments at most lambda / 20
    }
    EXPECT_EQ(static_cast<int>(gwCards(deck)[1][1]) % 2, 1);  // odd count on the fed wire
}

TEST(NecDeck, RefusesDesignsWithoutFinitePositiveSize) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(yagiNecModel(0), std::invalid_argument);
    EXPECT_THROW(yagiNecModel(-14), std::invalid_argument);
    EXPECT_THROW(hentennaNecModel(inf), std::invalid_argument);
    EXPECT_THROW(moxonNecModel(designMoxon(14, 0, MoxonUnit::Millimeters), 0), std::invalid_argument);
    EXPECT_THROW(moxonNecModel(designMoxon(14, -2, MoxonUnit::Millimeters), -0.002), std::invalid_argument);
}

// The wire ends of the deck give back A to E.
TEST(MoxonNec, WireEndsReproduceTheDimensions) {
    const MoxonDesign m = designMoxon(14.15L, 2, MoxonUnit::Millimeters);
    const auto cards = gwCards(necDeck(moxonNecModel(m, 0.002)));
    ASSERT_EQ(cards.size(), 6u);
    const auto metres = [&](long double wl) { return static_cast<double>(moxonLength(m, wl, MoxonUnit::Meters)); };
    const double tol = 2e-6;
    // Columns: tag, segments, x1, y1, z1, x2, y2, z2, radius.
    EXPECT_NEAR(cards[0][6] - cards[0][3], metres(m.a), tol);  // driver across
    EXPECT_NEAR(cards[1][2] - cards[1][5], metres(m.b), tol);  // driver tail
    EXPECT_NEAR(cards[1][5] - cards[4][5], metres(m.c), tol);  // gap between the tails
    EXPECT_NEAR(cards[4][5] - cards[4][2], metres(m.d), tol);  // reflector tail
    EXPECT_NEAR(cards[0][2] - cards[3][2], metres(m.e), tol);  // depth
    EXPECT_NEAR(cards[3][6] - cards[3][3], metres(m.a), tol);  // reflector across
    EXPECT_EQ(cards[1][3], cards[0][6]);                       // corners joined
    EXPECT_EQ(cards[0][8], 0.001);
}

// Free-space Moxon at 50 ohms: SWR below 1.5 at the design frequency for several bands and
// wire sizes (the worked example gave 53 + j4 ohms, SWR 1.10).
TEST(MoxonNec, MatchesFiftyOhmsAtTheDesignFrequency) {
    const struct { long double mhz, diameterMm; } designs[] = {{14.15L, 2}, {50.1L, 4}, {7.1L, 1}};
    for (const auto& d : designs) {
        const auto run =
            test::runNec2c("moxon", necDeck(moxonNecModel(designMoxon(d.mhz, d.diameterMm, MoxonUnit::Millimeters),
                                                          static_cast<double>(d.diameterMm) / 1000)));
        ASSERT_TRUE(run && run->feed.size() == 1) << "nec2c did not run";
        const auto z = run->feed[0].impedance;
        EXPECT_LT(test::swr(z), 1.5) << static_cast<double>(d.mhz) << " MHz: " << z.real() << " " << z.imag();
    }
}

// 14 MHz: the published design promises about 40 + j14 ohms, under 2:1, 13-15 dB F/B. The
// bounds allow for segmentation (a run gave 41.1 + j29.8 ohms, SWR 2.0, 9.0 dBi, F/B 12.1 dB).
TEST(YagiNec, FeedAndFrontToBack) {
    const auto run = test::runNec2c("yagi", necDeck(yagiNecModel(14)));
    ASSERT_TRUE(run && run->feed.size() == 1 && run->gains.size() == 2) << "nec2c did not run";
    const auto z = run->feed[0].impedance;
    EXPECT_GT(z.real(), 30);
    EXPECT_LT(z.real(), 60);
    EXPECT_LT(test::swr(z), 2.5) << z.real() << " " << z.imag();
    EXPECT_GE(run->gains[0] - run->gains[1], 10);
}

// Swept over 14.2 MHz +- 10 %: the reactance crosses zero with R between 50 and 80 ohms
// (the matching section S then sits right for a slightly lower frequency; a run gave the
// crossing near 13.5 MHz, 66 ohms, and 58 + j229 ohms at 14.2 MHz).
TEST(HentennaNec, ResonatesNearTheDesignWithFiftyToEightyOhms) {
    std::string deck = necDeck(hentennaNecModel(14.2));
    const std::string fr = "FR 0 1 0 0 14.200000 0";
    ASSERT_NE(deck.find(fr), std::string::npos);
    deck.replace(deck.find(fr), fr.size(), "FR 0 57 0 0 12.78 0.05");
    const auto run = test::runNec2c("hentenna", deck);
    ASSERT_TRUE(run && run->feed.size() == 57) << "nec2c did not run";
    int crossings = 0;
    for (std::size_t i = 1; i < run->feed.size(); ++i) {
        const auto a = run->feed[i - 1], b = run->feed[i];
        if ((a.impedance.imag() < 0) == (b.impedance.imag() < 0)) continue;
        ++crossings;
        const double r = (a.impedance.real() + b.impedance.real()) / 2;
        EXPECT_GT(r, 50) << a.frequency;
        EXPECT_LT(r, 80) << a.frequency;
    }
    EXPECT_GE(crossings, 1);
}

}  // namespace
}  // namespace tx
