// The tolerance run: what it must give exactly (no tolerance, ideal inductors: every draw is the
// design; the same seed: the same result), what it gives statistically, that its finite Q is
// the loss the nodal solver computes, and that it stops when asked.
#include "core/filters/ladder_tolerance.h"

#include "core/circuits/nodal_solver.h"
#include "core/filters/draw_sweep.h"
#include "designed_circuits_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace tx {
namespace {

struct NamedLadder {
    const char* name;
    FilterCircuit ladder;
};

std::vector<NamedLadder> ladders() {
    const FilterCircuit diplexer = test::designedDiplexer(5, 10, 50);
    return {
        {"low_pass", test::designedLowPass(LowPassType::Chebyshev, 14, 2)},
        {"elliptic", designElliptic(ellipticCoefficients(1, 2), 7e6L, 75)},
        {"band_pass", designBandPass(bandPassChebyshevCoefficients(1), 50, 14e6L, 2e6L)},
        {"diplexer_high", diplexerBranch(diplexer, 5, DiplexerBranch::HighPass)},
    };
}

// Every draw alike (a band of no width), each on the exact nominal sweep within what the
// draws' double-precision sweep may differ from it.
void expectFlat(const PointBand& band, const std::vector<double>& nominal, const char* what) {
    EXPECT_EQ(band.min, band.max) << what;
    EXPECT_EQ(band.p5, band.max) << what;
    EXPECT_EQ(band.median, band.max) << what;
    EXPECT_EQ(band.p95, band.max) << what;
    ASSERT_EQ(band.max.size(), nominal.size());
    for (size_t i = 0; i < nominal.size(); ++i) ASSERT_NEAR(band.max[i], nominal[i], 1e-9) << what << " at " << i;
}

void expectPoint(const std::optional<Spread>& s, double value) {
    ASSERT_TRUE(s);
    for (const double v : {s->min, s->p5, s->median, s->p95, s->max}) EXPECT_EQ(v, value);
}

// The draws' sweep against the exact one over every point, ideal and lossy inductors: the loss
// within 1e-9 dB and the SWR within 1e-9 (both clamp alike where the SWR is capped).
TEST(LadderTolerance, TheDrawSweepFollowsTheExactSweep) {
    for (const double q : {0.0, 150.0, 12.0}) {
        for (NamedLadder l : ladders()) {
            SCOPED_TRACE(std::string(l.name) + " Q " + std::to_string(q));
            for (FilterElement& e : l.ladder.elements)
                if (e.kind == ElementKind::Inductor) e.q = q;
            ResponseList exact;
            analyseLadder(l.ladder, exact);
            std::vector<double> loss(exact.size()), swr(exact.size());
            ASSERT_EQ(drawSweepOmegas().size(), exact.size());
            sweepDraw(l.ladder, loss.data(), swr.data());
            for (size_t i = 0; i < exact.size(); ++i) {
                ASSERT_NEAR(loss[i], exact[i].loss, 1e-9) << "at " << exact[i].Frequency << " MHz";
                ASSERT_NEAR(swr[i], exact[i].swr, 1e-9) << "at " << exact[i].Frequency << " MHz";
            }
        }
    }
}

TEST(LadderTolerance, NoToleranceAndIdealInductorsGiveTheNominalResponse) {
    ToleranceSettings settings;
    settings.capacitorTolerance = settings.inductorTolerance = 0;
    settings.inductorQ = 0;
    settings.draws = 20;
    for (const ToleranceDistribution d : {ToleranceDistribution::Uniform, ToleranceDistribution::Normal}) {
        settings.distribution = d;
        for (const NamedLadder& l : ladders()) {
            SCOPED_TRACE(l.name);
            const auto r = runTolerance(l.ladder, settings);
            ASSERT_TRUE(r);
            std::vector<double> loss, swr;
            for (const TFrec& p : r->nominal) loss.push_back(p.loss), swr.push_back(p.swr);
            ResponseList design;
            analyseLadder(l.ladder, design);
            ASSERT_EQ(design.size(), r->nominal.size());
            for (size_t i = 0; i < design.size(); ++i) EXPECT_EQ(design[i].loss, loss[i]);
            expectFlat(r->loss, loss, "loss");
            expectFlat(r->swr, swr, "swr");
            if (r->upperEdge) expectPoint(r->upperEdge, r->upperEdge->median);
            if (r->lowerEdge) expectPoint(r->lowerEdge, r->lowerEdge->median);
            EXPECT_EQ(r->worstLoss.min, r->worstLoss.max);
        }
    }
}

TEST(LadderTolerance, TheSameSeedRepeatsBitForBitAndAnotherSeedDoesNot) {
    const FilterCircuit ladder = test::designedLowPass(LowPassType::Chebyshev, 14, 2);
    ToleranceSettings settings;
    settings.distribution = ToleranceDistribution::Normal;
    settings.capacitorTolerance = 1.0;  // sigma 50 %: about 2 % of the factors fall below 0
    settings.draws = 300;
    settings.seed = 20261230;
    const auto a = runTolerance(ladder, settings), b = runTolerance(ladder, settings);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->loss.p5, b->loss.p5);
    EXPECT_EQ(a->loss.median, b->loss.median);
    EXPECT_EQ(a->swr.max, b->swr.max);
    EXPECT_EQ(a->upperEdge->p95, b->upperEdge->p95);
    EXPECT_EQ(a->worstSwr.median, b->worstSwr.median);
    EXPECT_EQ(a->redrawn, b->redrawn);
    EXPECT_GT(a->redrawn, 0);
    settings.seed += 1;
    const auto c = runTolerance(ladder, settings);
    ASSERT_TRUE(c);
    EXPECT_NE(a->loss.median, c->loss.median);
}

// 5 % capacitors and 10 % inductors, ideal: the band holds its median at every point, the
// design's pass band lies inside the band (within 0.05 dB at a ripple peak, which no draw can
// pass), and the cut-off spreads about the design's by a few per cent either way.
TEST(LadderTolerance, TheBandHoldsItsMedianAndTheDesign) {
    for (const NamedLadder& l : ladders()) {
        SCOPED_TRACE(l.name);
        ToleranceSettings settings;
        settings.draws = 400;
        settings.inductorQ = 0;
        const auto r = runTolerance(l.ladder, settings);
        ASSERT_TRUE(r);
        const PassBand band = passBand(l.ladder);
        for (size_t p = 0; p < r->nominal.size(); ++p) {
            EXPECT_LE(r->loss.min[p], r->loss.p5[p]);
            EXPECT_LE(r->loss.p5[p], r->loss.median[p]);
            EXPECT_LE(r->loss.median[p], r->loss.p95[p]);
            EXPECT_LE(r->loss.p95[p], r->loss.max[p]);
            EXPECT_LE(r->swr.p5[p], r->swr.median[p]);
            EXPECT_LE(r->swr.median[p], r->swr.p95[p]);
            const double f = r->nominal[p].Frequency * 1e6;
            if (f >= band.low && f <= band.high) {
                EXPECT_LE(r->nominal[p].loss, r->loss.max[p] + 0.05) << f;
                EXPECT_GE(r->nominal[p].loss, r->loss.min[p]) << f;
            }
        }
        for (const auto* edge : {&r->lowerEdge, &r->upperEdge}) {
            if (!*edge) continue;
            EXPECT_LT((*edge)->p5, (*edge)->median);
            EXPECT_LT((*edge)->median, (*edge)->p95);
            EXPECT_LT((*edge)->p95 - (*edge)->p5, 0.2 * (*edge)->median);
        }
        EXPECT_LT(r->worstLoss.max, 0);
    }
}

// A draw with finite Q as the sweep takes it: its loss at each point is the transducer gain
// the nodal solver gives for the same lossy ladder (series omega L / Q in each inductor).
TEST(LadderTolerance, FiniteQIsTheSeriesLossTheNodalSolverSees) {
    const FilterCircuit ladder = designBandPass(bandPassChebyshevCoefficients(1), 50, 14e6L, 2e6L);
    ToleranceSettings settings;
    settings.inductorQ = 60;
    const FilterCircuit draw = toleranceDraw(ladder, settings, 7);
    ResponseList list;
    analyseLadder(draw, list);
    const Circuit circuit = circuitFromLadder(draw);
    for (size_t p : {0, 1100, 1250, 1300, 1350, 1500, 2900}) {
        const CircuitSolution s = solveCircuit(circuit, list[p].Frequency * 1e6);
        EXPECT_NEAR(list[p].loss, 20 * std::log10(2 * std::abs(s.loadVoltage)), 1e-6) << list[p].Frequency;
    }
    // The same draw with ideal inductors loses less in the pass band.
    settings.inductorQ = 0;
    ResponseList ideal;
    analyseLadder(toleranceDraw(ladder, settings, 7), ideal);
    EXPECT_LT(list[1300].loss, ideal[1300].loss - 0.1);
}

TEST(LadderTolerance, RefusesAnElementOfNoValueNamingIt) {
    for (const long double bad : {0.0L, std::numeric_limits<long double>::infinity()}) {
        FilterCircuit ladder = designElliptic(ellipticCoefficients(1, 2), 7e6L, 75);
        ladder.find("C4")->value = bad;
        try {
            runTolerance(ladder, {});
            ADD_FAILURE() << "no error";
        } catch (const CircuitError& e) {
            EXPECT_EQ(e.subject(), "C4");
        }
    }
    ToleranceSettings settings;
    settings.capacitorTolerance = -0.01;
    EXPECT_THROW(runTolerance(designBandPass(bandPassChebyshevCoefficients(1), 50, 14e6L, 2e6L), settings),
                 std::invalid_argument);
}

TEST(LadderTolerance, CancelStopsBetweenDrawsAndReturnsNothing) {
    ToleranceSettings settings;
    settings.draws = 5000;
    int asked = 0, last = 0;
    const auto r = runTolerance(test::designedLowPass(LowPassType::Butterworth, 7, 1), settings, [&](int done) {
        EXPECT_GT(done, last);
        last = done;
        return ++asked < 10;
    });
    EXPECT_FALSE(r);
    EXPECT_EQ(asked, 10);
    EXPECT_LT(last, 5000);
}

}  // namespace
}  // namespace tx
