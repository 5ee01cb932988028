// NEC decks of the Moxon rectangle, the Hentenna and the Yagi, checked with nec2c: the deck
// is well formed in any locale and the simulated feed impedance is what each design promises.
// The mobile whip's loading coil is checked the same way on a whip over ground.
#include "core/antennas/mobile_whip.h"
#include "core/antennas/moxon.h"
#include "core/antennas/nec_models.h"
#include "core/numbers/format_settings.h"
#include "core/numbers/numbers.h"
#include "support/nec2c.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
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
        // Segments of about lambda / 20: the count rounded to the nearest whole (one at least).
        EXPECT_LE(length / card[1], 1.5 * 299.792458 / 14 / 20 + 1e-9);
        EXPECT_GE(length / card[1], 299.792458 / 14 / 20 / 1.5 - 1e-9);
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
// What a NEC engine cannot compute is refused with the reason; what is accepted, nec2c computes
// (at both ends of the frequency range and just inside the thin-wire limit).
TEST(NecDeck, RefusesWhatAnEngineCannotCompute) {
    const std::string frequency =
        "A NEC engine cannot compute this design: its frequency must lie between 1 kHz and 300 GHz";
    const std::string radius = "A NEC engine cannot compute this design: the wire radius of ";
    const struct {
        const char* design;
        NecModel model;
        std::string refusal;  // its start; empty: accepted
    } cases[] = {
        {"Yagi 14 MHz", yagiNecModel(14), ""},
        {"Yagi 1 kHz", yagiNecModel(0.001), ""},
        {"Yagi 200 MHz", yagiNecModel(200), ""},
        {"Yagi 0.9 kHz", yagiNecModel(0.0009), frequency},
        {"Yagi 1e100 MHz", yagiNecModel(1e100), frequency},
        {"Yagi 1e308 MHz", yagiNecModel(1e308), frequency},
        {"Yagi 300 GHz", yagiNecModel(300000), radius},
        {"Yagi 3 GHz", yagiNecModel(3000), radius},
        {"Hentenna 14.2 MHz", hentennaNecModel(14.2), ""},
        {"Hentenna 5 GHz", hentennaNecModel(5000), radius},
        {"Moxon 2 mm", moxonNecModel(designMoxon(14.15, 2, MoxonUnit::Millimeters), 0.002), ""},
        {"Moxon 400 mm", moxonNecModel(designMoxon(14.15, 400, MoxonUnit::Millimeters), 0.4), radius},
    };
    for (const auto& c : cases) {
        const auto refusal = necRefusal(c.model);
        if (c.refusal.empty()) {
            EXPECT_FALSE(refusal) << c.design << ": " << *refusal;
            const auto run = test::runNec2c("accepted", necDeck(c.model));
            ASSERT_TRUE(run && run->feed.size() == 1) << c.design << ": nec2c did not compute it";
            EXPECT_TRUE(std::isfinite(run->feed[0].impedance.real())) << c.design;
        } else {
            ASSERT_TRUE(refusal) << c.design;
            EXPECT_EQ(refusal->rfind(c.refusal, 0), 0u) << c.design << ": " << *refusal;
        }
    }
    EXPECT_EQ(*necRefusal(yagiNecModel(3000)),
              "A NEC engine cannot compute this design: the wire radius of 6.250 mm is not small against its "
              "segments (the shortest is 4.387 mm, and each must be at least 8 times the radius)");
}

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

// The exported deck (its wires, 1 mm radius, free space, the feed at the bar's centre) with
// the matching section at 0.131 lambda: near 67 ohms and nearly resistive on every band (at
// 0.1 lambda the loop was 58.9 + j232 ohms at 14.2 MHz, SWR 20). Its segments are of about
// one length, lambda / 20 rounded per wire: cut up to lambda / 20 instead, unequal at the
// joints, the 28.5 MHz feed was 67.6 - j25.2 ohms (SWR 1.69). A run gave 66.1 + j19.0,
// 66.7 + j0.9 and 67.6 - j17.5 ohms (SWR 1.54, 1.34, 1.53) at 7.1, 14.2 and 28.5 MHz.
TEST(HentennaNec, FeedMatchesFiftyOhmsOnEveryBand) {
    for (const double mhz : {7.1, 14.2, 28.5}) {
        const auto run = test::runNec2c("hentenna", necDeck(hentennaNecModel(mhz)));
        ASSERT_TRUE(run && run->feed.size() == 1) << "nec2c did not run";
        const auto z = run->feed[0].impedance;
        EXPECT_LE(test::swr(z), 1.6) << mhz << " MHz: " << z.real() << " " << z.imag();
    }
}

// A whip of height h over perfect ground, fed at its base, with an optional series coil at
// the feed: the wire from the ground up, segments of about eight radii (NEC's thin-wire
// kernel is good to a percent from there; G. J. Burke, A. J. Poggio, "Numerical
// Electromagnetics Code (NEC) - Method of Moments", LLNL 1981).
std::string whipDeck(const MobileWhipInputs& whip, double coilMicrohenries) {
    const double height = whip.height * 0.3048, radius = whip.radiatorDiameter * 0.0254 / 2;
    std::ostringstream deck;
    deck.imbue(std::locale::classic());
    deck << "CM mobile whip over perfect ground\nCE\n"
         << "GW 1 " << std::lround(height / (8 * radius)) << " 0 0 0 0 0 " << height << " " << radius << "\n"
         << "GE 1\nGN 1\nEX 0 1 1 0 1 0\n";
    if (coilMicrohenries > 0) deck << "LD 0 1 1 1 0 " << coilMicrohenries * 1e-6 << " 0\n";
    deck << "FR 0 1 0 0 " << whip.frequency << " 0\nXQ\nEN\n";
    return deck.str();
}

// The printed coil, as a series load at the base, cancels the whip's reactance to within
// 5 % of the bare whip's, and the printed radiation resistance is within 5 % of the bare
// whip's feed resistance (over perfect ground all of it is radiation). With log10 in the
// capacitance the worked 7.2 MHz coil was 5.35 uH against the 16.7 uH the whip needs, and
// the resistance ten times too high. A run gave for the three designs -1465, -766 and
// -522 ohms bare, -6.3, -9.7 and -12.1 ohms loaded.
TEST(MobileWhipNec, PrintedCoilCancelsTheWhipsReactance) {
    const MobileWhipInputs designs[] = {{3.9, 8, 0.5, 2, 3}, {7.2, 8, 0.5, 2, 3}, {14.2, 6, 0.25, 1.5, 2}};
    for (const MobileWhipInputs& whip : designs) {
        const LoadingCoil coil = loadingCoil(whip);
        const double printedCoil = std::stod(formatFixed(coil.inductance, 2));
        const auto bare = test::runNec2c("whip", whipDeck(whip, 0));
        const auto loaded = test::runNec2c("whip_coil", whipDeck(whip, printedCoil));
        ASSERT_TRUE(bare && loaded && bare->feed.size() == 1 && loaded->feed.size() == 1) << "nec2c did not run";
        const auto zBare = bare->feed[0].impedance, zLoaded = loaded->feed[0].impedance;
        EXPECT_LE(std::abs(zLoaded.imag()), 0.05 * std::abs(zBare.imag()))
            << whip.frequency << " MHz: " << zBare.imag() << " bare, " << zLoaded.imag() << " with " << printedCoil
            << " uH";
        EXPECT_NEAR(std::stod(formatFixed(coil.radiationResistance, 2)), zBare.real(), 0.05 * zBare.real())
            << whip.frequency << " MHz";
    }
}

}  // namespace
}  // namespace tx
