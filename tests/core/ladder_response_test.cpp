// The ladder response sweep: its frequencies, the loss/SWR relations, the 3 dB searches,
// the division-by-zero failures, and the loss checked against an independent circuit
// simulation (ngspice, when installed).
#include "core/filters/ladder_response.h"
#include "core/complex/complex.h"
#include "core/filters/bandpass_design.h"
#include "core/filters/elliptic_design.h"
#include "core/filters/lowpass_design.h"

#include "support/ngspice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace tx {
namespace {

LowPassLadder butterworthLowPass() {
    LowPassDesign d;
    d.g = lowPassCoefficients(LowPassType::Butterworth, 0);
    setLowPassFrequency(d, 14);
    designLowPass(d);
    return {d.c1, d.c2, d.c3, d.l1, d.l2, d.z0};
}

EllipticLadder ellipticAt(long double hz, long double ohms) {
    const auto r = designElliptic(ellipticCoefficients(1, 2), hz, ohms);
    return {r.c, r.l, ohms};
}

BandPassLadder butterworthBandPass() {
    const auto r = designBandPass(bandPassFamilyCoefficients(BandPassFamily::Butterworth), 50, 14e6, 1e6);
    return {r.c, r.l, 50};
}

TEST(LadderResponse, SweepsOneToThirtyMegahertzInTenKilohertzSteps) {
    ResponseList list{{0, 0, 0, 0, 0, 0}};  // replaced by the analysis
    analyseLowPass(butterworthLowPass(), list);
    ASSERT_EQ(list.size(), 2901u);
    for (size_t i = 0; i < list.size(); ++i) {
        ASSERT_NEAR(list[i].Frequency, 1.0 + 0.01 * i, 1e-9) << i;
        ASSERT_EQ(list[i].delay, 0);
    }
    EXPECT_EQ(list.back().Frequency, 30.0);
}

TEST(LadderResponse, LossSwrAndReflectionOfTheLowPassLadders) {
    ResponseList lowPass, elliptic;
    analyseLowPass(butterworthLowPass(), lowPass);
    analyseElliptic(ellipticAt(14e6, 50), elliptic);
    for (const ResponseList* list : {&lowPass, &elliptic}) {
        // Far below the cut-off the ladder nearly passes the source voltage unchanged.
        EXPECT_NEAR(list->front().loss, 0, 0.1);
        EXPECT_NEAR(list->front().swr, 1, 0.01);
        for (const TFrec& r : *list) {
            ASSERT_NEAR(r.swr, std::min(10.0, std::pow(10.0, -r.loss / 20)), 1e-9) << r.Frequency;
            ASSERT_TRUE(r.reflection > 0 && r.reflection < 1) << r.Frequency;
        }
        EXPECT_LT(list->back().loss, -20);  // deep in the stop band: the capped SWR
        EXPECT_EQ(list->back().swr, 10);
    }
}

TEST(LadderResponse, TheShuntCapacitorAtTheSourceChangesOnlyTheReflection) {
    LowPassLadder lp = butterworthLowPass();
    EllipticLadder el = ellipticAt(14e6, 50);
    ResponseList lp1, lp2, el1, el2;
    analyseLowPass(lp, lp1);
    analyseElliptic(el, el1);
    lp.c1 *= 3;
    el.c[0] *= 3;
    analyseLowPass(lp, lp2);
    analyseElliptic(el, el2);
    for (const auto& [a, b] : {std::pair{&lp1, &lp2}, std::pair{&el1, &el2}}) {
        int reflectionChanges = 0;
        for (size_t i = 0; i < a->size(); ++i) {
            ASSERT_EQ((*a)[i].loss, (*b)[i].loss);
            ASSERT_EQ((*a)[i].swr, (*b)[i].swr);
            ASSERT_EQ((*a)[i].phase, (*b)[i].phase);
            reflectionChanges += (*a)[i].reflection != (*b)[i].reflection;
        }
        EXPECT_GT(reflectionChanges, 2800);
    }
}

TEST(LadderResponse, BandPassLossIsNeverAGainAndItsSwrCapIs15) {
    std::mt19937_64 random(7);
    ResponseList list;
    analyseBandPass(butterworthBandPass(), random, list);
    ASSERT_EQ(list.size(), 2901u);
    double best = -1000;
    for (const TFrec& r : list) {
        ASSERT_LE(r.loss, 0);
        ASSERT_EQ(r.reflection, 0);
        ASSERT_NEAR(r.swr, std::min(15.0, std::pow(10.0, -r.loss / 20)), 1e-9);
        best = std::max(best, r.loss);
    }
    EXPECT_GT(best, -1);  // the pass band around 14 MHz
    EXPECT_EQ(list.front().swr, 15);
}

TEST(LadderResponse, ThreeDecibelSearches) {
    const auto at = [](std::initializer_list<double> losses) {
        ResponseList list;
        double f = 1;
        for (double loss : losses) list.push_back({f++, loss, 1, 0, 0, 0.5});
        return list;
    };
    const ResponseList inWindow = at({-1, -2.99, -3.05, -3.5});
    EXPECT_EQ(lowPassCutoff(inWindow), 3);
    EXPECT_EQ(ellipticCutoff(inWindow), 3);
    // A jump over the window: the elliptic search finds nothing, the low-pass one does.
    const ResponseList jump = at({-2.9, -3.1, -3.05});
    EXPECT_EQ(lowPassCutoff(jump), 2);
    EXPECT_EQ(ellipticCutoff(jump), 3);
    const ResponseList never = at({-1, -2, -2.5});
    EXPECT_FALSE(lowPassCutoff(never));
    EXPECT_FALSE(ellipticCutoff(never));
}

TEST(LadderResponse, DivisionByZeroStopsTheSweep) {
    ResponseList list;
    LowPassLadder zeroLoad = butterworthLowPass();
    zeroLoad.r = 0;
    EXPECT_THROW(analyseLowPass(zeroLoad, list), ComplexDivisionByZero);

    std::mt19937_64 random(1);
    BandPassLadder bandPass = butterworthBandPass();
    bandPass.r = 0;
    EXPECT_THROW(analyseBandPass(bandPass, random, list), ComplexDivisionByZero);

    // L1 || C2 resonating exactly at 10 MHz, a sweep frequency: the points below stay.
    EllipticLadder trap = ellipticAt(14e6, 50);
    trap.l[0] = 1e-6L;
    const long double w = 6.283185307179586477L * 10e6L;
    trap.c[1] = 1 / (w * w * trap.l[0]);
    EXPECT_THROW(analyseElliptic(trap, list), ComplexDivisionByZero);
    EXPECT_EQ(list.size(), 900u);
}

// ---- Independent check with ngspice: an ideal AC source into the same ladder. ----

// The netlist's vdb(out) over the same 2,901 frequencies, driven by an ideal 1 V source at
// "in"; empty when ngspice is not installed.
std::vector<double> ngspiceLossDb(const std::string& name, const std::string& elements) {
    const auto rows = test::runNgspice(name, "V1 in 0 DC 0 AC 1\n" + elements, "ac lin 2901 1e6 30e6", "vdb(out)");
    std::vector<double> db;
    if (rows)
        for (const auto& row : *rows) db.push_back(row.at(1));
    return db;
}

std::string spiceValue(long double v) { return test::spiceValue(v); }

void expectAgreement(const ResponseList& list, const std::vector<double>& spiceDb) {
    ASSERT_EQ(spiceDb.size(), list.size());
    for (size_t i : {0, 400, 900, 1300, 1700, 2200, 2900})
        EXPECT_NEAR(list[i].loss, spiceDb[i], 0.01) << list[i].Frequency << " MHz";
}

TEST(LadderResponse, LowPassAgreesWithNgspice) {
    const LowPassLadder p = butterworthLowPass();
    const auto db =
        ngspiceLossDb("lowpass", "C1 in 0 " + spiceValue(p.c1) + "\nL1 in n2 " + spiceValue(p.l1) + "\nC2 n2 0 " +
                                     spiceValue(p.c2) + "\nL2 n2 out " + spiceValue(p.l2) + "\nC3 out 0 " +
                                     spiceValue(p.c3) + "\nR1 out 0 " + spiceValue(p.r) + "\n");
    if (db.empty()) GTEST_SKIP() << "ngspice is not installed";
    ResponseList list;
    analyseLowPass(p, list);
    expectAgreement(list, db);
}

TEST(LadderResponse, EllipticAgreesWithNgspice) {
    // At 7 MHz the two notches (about 25 and 16 MHz) lie inside the sweep.
    const EllipticLadder p = ellipticAt(7e6, 75);
    const auto v = [](long double x) { return spiceValue(x); };
    const auto db =
        ngspiceLossDb("elliptic", "C1 in 0 " + v(p.c[0]) + "\nL1 in n2 " + v(p.l[0]) + "\nC2 in n2 " + v(p.c[1]) +
                                      "\nC3 n2 0 " + v(p.c[2]) + "\nL2 n2 out " + v(p.l[1]) + "\nC4 n2 out " +
                                      v(p.c[3]) + "\nC5 out 0 " + v(p.c[4]) + "\nR1 out 0 " + v(p.r) + "\n");
    if (db.empty()) GTEST_SKIP() << "ngspice is not installed";
    ResponseList list;
    analyseElliptic(p, list);
    expectAgreement(list, db);
}

}  // namespace
}  // namespace tx
