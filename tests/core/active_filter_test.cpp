// The active filter designs (worked examples at 1000 Hz, the band-pass stagger), their
// response curves, the chart data text, the "Scale Cap" input and the diplexer ladder.
#include "core/filters/active_filter_design.h"
#include "core/filters/active_response.h"
#include "core/filters/active_value_text.h"
#include "core/filters/chart_data.h"
#include "core/filters/diplexer_design.h"
#include "core/filters/log_chart_points.h"
#include "core/filters/scale_cap.h"
#include "core/numbers/format_settings.h"

#include "core/e24_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace tx {
namespace {

using Type = ActiveFilterType;

FilterCircuit designed(Type type, ActiveTopology topology, double fc = 1000, double bandwidth = 1000) {
    FilterCircuit c = activeStages();
    const double start = 10 / fc * 1e-6;  // the designer's starting capacitance, 10/fc uF
    const auto e24 = test::e24Values();
    if (type == Type::LowPass) designActiveLowPass(c, start, fc, stageCoefficients(topology), e24);
    if (type == Type::HighPass) designActiveHighPass(c, start, fc, stageCoefficients(topology), e24);
    if (type == Type::BandPass) designActiveBandPass(c, start, fc, bandwidth, topology, e24);
    return c;
}

std::map<std::string, std::string> gridTexts(const FilterCircuit& c) {
    std::map<std::string, std::string> texts;
    for (const FilterElement& e : c.elements) {
        const double v = static_cast<double>(e.value);
        texts[e.name] = e.kind == ElementKind::Capacitor ? activeCapacitanceText(v) : activeResistanceText(v);
    }
    return texts;
}

TEST(ActiveFilter, WorkedExamplesAtOneKilohertz) {
    const std::string k = " K\u03A9";
    struct Case {
        Type type;
        std::map<std::string, std::string> texts;
    } cases[] = {
        // C12 snaps down from 8.536 nF, C22 from 1.465 nF (1.5 nF would leave no real resistors),
        // and the resistors follow the snapped pair.
        {Type::LowPass,
         {{"C11", "10.00 nF"},
          {"C12", "8.20 nF"},
          {"C21", "10.00 nF"},
          {"C22", "1.30 nF"},
          {"R11", "21.49" + k},
          {"R12", "14.37" + k},
          {"R21", "62.56" + k},
          {"R22", "31.15" + k},
          {"R13", "0.00 \u03A9"}}},
        {Type::HighPass,
         {{"C11", "10.00 nF"},
          {"C12", "10.00 nF"},
          {"C21", "10.00 nF"},
          {"C22", "10.00 nF"},
          {"R11", "14.70" + k},
          {"R12", "17.23" + k},
          {"R21", "6.09" + k},
          {"R22", "41.59" + k},
          {"R23", "0.00 \u03A9"}}},
        // R12 = Ai R11 / (2 Qi^2 - Ai): 11.36 kilohms (the multiple-feedback stage's sign).
        {Type::BandPass,
         {{"C11", "10.00 nF"},
          {"C22", "10.00 nF"},
          {"R13", "69.35" + k},
          {"R11", "22.96" + k},
          {"R12", "11.36" + k},
          {"R23", "33.32" + k},
          {"R21", "11.03" + k},
          {"R22", "5.46" + k}}},
    };
    for (const Case& c : cases) {
        const auto texts = gridTexts(designed(c.type, ActiveTopology::Butterworth));
        for (const auto& [name, text] : c.texts) EXPECT_EQ(texts.at(name), text) << int(c.type) << " " << name;
    }
}

TEST(ActiveFilter, HighPassStagesResonateAtTheCorner) {
    const FilterCircuit c = designed(Type::HighPass, ActiveTopology::Butterworth);
    const double f01 =
        1 / (2 * M_PI * std::sqrt(double(c.value("R11") * c.value("R12") * c.value("C11") * c.value("C12"))));
    EXPECT_NEAR(f01, 1000, 1e-9);
}

TEST(ActiveFilter, OnlyTheBandPassDesignsTheThirdResistors) {
    FilterCircuit c = designed(Type::BandPass, ActiveTopology::Butterworth);
    const long double r13 = c.value("R13"), r23 = c.value("R23");
    designActiveLowPass(c, 1e-8, 1000, stageCoefficients(ActiveTopology::Bessel), test::e24Values());
    EXPECT_EQ(c.value("R13"), r13);
    designActiveHighPass(c, 1e-8, 1000, stageCoefficients(ActiveTopology::Bessel), test::e24Values());
    EXPECT_EQ(c.value("R23"), r23);
}

TEST(ActiveFilter, BandPassNeedsABesselOrButterworthPrototypeAndABandTheStagesCanMake) {
    const FilterCircuit before = designed(Type::LowPass, ActiveTopology::Butterworth);
    struct Case {
        std::optional<ActiveTopology> topology;
        double bandwidth;
        BandPassOutcome outcome;
    } cases[] = {
        {std::nullopt, 1000, BandPassOutcome::NoPrototype},
        {ActiveTopology::Chebyshev1, 1000, BandPassOutcome::NoPrototype},
        // Q = 0.5: 2 Qi^2 <= Ai, and the multiple-feedback stage's resistor to ground,
        // Ai R1 / (2 Qi^2 - Ai) (T. Kugelstadt, "Active filter design techniques", Op Amps For
        // Everyone, Texas Instruments 2002), would be negative.
        {ActiveTopology::Butterworth, 2000, BandPassOutcome::TooWide},
        {ActiveTopology::Bessel, 2000, BandPassOutcome::TooWide},
    };
    for (const Case& c : cases) {
        FilterCircuit circuit = before;
        EXPECT_EQ(designActiveBandPass(circuit, 1e-8, 1000, c.bandwidth, c.topology, test::e24Values()), c.outcome);
        for (size_t i = 0; i < circuit.elements.size(); ++i)
            EXPECT_EQ(circuit.elements[i].value, before.elements[i].value);
    }
    // Just inside the limit every resistor is positive.
    for (ActiveTopology t : {ActiveTopology::Butterworth, ActiveTopology::Bessel}) {
        const FilterCircuit c = designed(Type::BandPass, t, 1000, 1250);
        for (const FilterElement& e : c.elements) EXPECT_GT(e.value, 0) << e.name;
    }
}

TEST(ActiveFilter, StaggerFactorMeetsTheTableAnchors) {
    // The stagger equation's root at Q = 1, 10, 100 is each table's value to its printed digits.
    struct Case {
        ActiveTopology topology;
        double q, alpha;
    } cases[] = {
        {ActiveTopology::Butterworth, 1, 1.4426},   {ActiveTopology::Butterworth, 10, 1.036},
        {ActiveTopology::Butterworth, 100, 1.0035}, {ActiveTopology::Bessel, 1, 1.438},
        {ActiveTopology::Bessel, 10, 1.0324},       {ActiveTopology::Bessel, 100, 1.0032},
    };
    for (const Case& c : cases) {
        const auto s = bandPassStagger(c.topology, 1000 * c.q, 1000);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->q, c.q, 1e-12);
        EXPECT_NEAR(s->alpha, c.alpha, 5.1e-5) << int(c.topology) << " Q " << c.q;
    }
    const auto example = bandPassStagger(ActiveTopology::Butterworth, 1000, 1000);
    EXPECT_NEAR(example->qi, 1.5102, 5e-5);
    EXPECT_NEAR(example->ai, example->qi, 1e-15);  // b = 1 and Q = 1
    // A zero bandwidth: the two stages meet at the centre with an infinite Q.
    const auto zero = bandPassStagger(ActiveTopology::Butterworth, 1000, 0);
    EXPECT_EQ(zero->alpha, 1);
    EXPECT_FALSE(std::isfinite(zero->qi));
}

TEST(ActiveFilter, BandPassIsCentredForEveryBandwidth) {
    // Between the table's anchors too: a straight line through them would put the centre of
    // Q = 5 15.5 dB down. 0 dB at the centre, -3.01 dB at band edges geometric about it, for
    // Bessel as for Butterworth: the stage quality Q (1 + alpha^2) b / (alpha a) (T. Kugelstadt,
    // "Active filter design techniques", Op Amps For Everyone, Texas Instruments 2002); the
    // form (alpha^2 b + 1) left the Bessel pair 3 dB high and 8 % narrow.
    for (ActiveTopology topology : {ActiveTopology::Butterworth, ActiveTopology::Bessel}) {
        for (const double q : {0.8, 2.0, 5.0, 20.0, 55.0, 300.0}) {
            const double fc = 10000, bw = fc / q;
            const FilterCircuit bp = designed(Type::BandPass, topology, fc, bw);
            const double lower = std::sqrt(fc * fc + bw * bw / 4) - bw / 2;
            EXPECT_NEAR(activeGainDb(bp, Type::BandPass, fc), 0, 0.05) << int(topology) << " Q " << q;
            EXPECT_NEAR(activeGainDb(bp, Type::BandPass, lower), -3.01, 0.1) << int(topology) << " Q " << q;
            EXPECT_NEAR(activeGainDb(bp, Type::BandPass, lower + bw), -3.01, 0.1) << int(topology) << " Q " << q;
        }
    }
}

TEST(ActiveFilter, ZeroFrequencyGivesNonFiniteValuesAndCurve) {
    const FilterCircuit c = designed(Type::LowPass, ActiveTopology::Butterworth, 0);
    EXPECT_FALSE(std::isfinite(double(c.value("R11"))));
    const TFilter curve = activeResponse(c, Type::LowPass);
    EXPECT_EQ(curve.points.size(), 30000u);
    EXPECT_FALSE(std::isfinite(curve.points[1].y));
}

TEST(ActiveResponse, SamplePointsAndTheDesignedCircuitsGain) {
    struct Case {
        Type type;
        size_t count;
        double first, last;
        const char* description;
        int xmax;
        double atCorner;  // dB at 1000 Hz
    } cases[] = {
        {Type::LowPass, 30000, 0, 299990, "4th Order Sallen-Key Low Pass Filter", 300000, -3.0103},
        {Type::HighPass, 10000, 1, 99991, "4th Order Sallen-Key High Pass Filter", 10000, -3.0103},
        {Type::BandPass, 10000, 1, 99991, "4th Order Sallen-Key Band Pass Filter", 10000, 0},
    };
    for (const Case& c : cases) {
        const FilterCircuit circuit = designed(c.type, ActiveTopology::Butterworth);
        const TFilter curve = activeResponse(circuit, c.type);
        ASSERT_EQ(curve.points.size(), c.count);
        EXPECT_EQ(curve.points.front().x, c.first);
        EXPECT_EQ(curve.points[1].x - curve.points[0].x, 10);
        EXPECT_EQ(curve.points.back().x, c.last);
        EXPECT_EQ(curve.Description, c.description);
        EXPECT_EQ(curve.xmin, 0);
        EXPECT_EQ(curve.xmax, c.xmax);
        EXPECT_EQ(curve.ymin, -100);
        EXPECT_EQ(curve.ymax, 0);
        EXPECT_NEAR(activeGainDb(circuit, c.type, 1000), c.atCorner, 0.01) << int(c.type);
    }
    // Low pass: exactly 0 dB at f = 0, and the fourth-order slope far above the corner
    // (-80 dB at ten times the corner).
    const FilterCircuit lp = designed(Type::LowPass, ActiveTopology::Butterworth);
    EXPECT_EQ(activeResponse(lp, Type::LowPass).points.front().y, 0);
    EXPECT_NEAR(activeGainDb(lp, Type::LowPass, 10000), -80, 0.5);
    // The high pass is Butterworth, 1 / (1 + (fc/f)^8), to the table's four digits.
    const FilterCircuit hp = designed(Type::HighPass, ActiveTopology::Butterworth);
    for (double f : {300.0, 1000.0, 2000.0})
        EXPECT_NEAR(activeGainDb(hp, Type::HighPass, f), -10 * std::log10(1 + std::pow(1000 / f, 8)), 0.001) << f;
}

TEST(ActiveValueText, UnitThresholds) {
    struct Case {
        double value;
        bool capacitor;
        const char* text;
    } cases[] = {
        {47e-12, true, "47.00 pF"},      {1e-10, true, "100.00 pF"},    {1.5e-10, true, "0.15 nF"},
        {1e-7, true, "100.00 nF"},       {1e-6, true, "1.00 uF"},       {NAN, true, "NAN uF"},
        {999.9, false, "999.90 \u03A9"}, {1000, false, "1.00 K\u03A9"}, {INFINITY, false, "INF K\u03A9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.capacitor ? activeCapacitanceText(c.value) : activeResistanceText(c.value), c.text) << c.text;
}

TEST(ChartData, OneLinePerPointInGeneralFormWithCrLf) {
    const std::vector<TFilterPoints> points{{0, 0},         {10, -1.5e-7}, {1e20, -3.5}, {1, NAN},
                                            {2, -INFINITY}, {0.5, 1},      {NAN, 2},     {999999999999999, 3}};
    EXPECT_EQ(chartDataText(points),
              "0,0\r\n10,-1.5E-7\r\n1E20,-3.5\r\n1,NAN\r\n2,-INF\r\n0.5,1\r\nNAN,2\r\n999999999999999,3\r\n");
    const FormatSettings previous = formatSettings();
    FormatSettings comma;
    comma.decimalSeparator = ',';
    setFormatSettings(comma);
    const std::string text = chartDataText({{10, -3.5}});
    setFormatSettings(previous);
    EXPECT_EQ(text, "10,-3,5\r\n");
}

TEST(LogChartPoints, DrawsOnlyFinitePositiveFrequencies) {
    const std::vector<TFilterPoints> curve{{0, 0}, {10, -1}, {20, NAN}, {100, -INFINITY}, {1000, -40}, {-5, 3}};
    const LogChartPoints p = logChartPoints(curve, 1000);
    ASSERT_EQ(p.points.size(), 2u);
    EXPECT_EQ(p.points[0].x, 10);
    EXPECT_EQ(p.points[1].x, 1000);
    EXPECT_EQ(p.xmin, 10);
    EXPECT_EQ(p.xmax, 1000);
    EXPECT_EQ(p.ymin, -40);
    EXPECT_EQ(p.ymax, -1);
    EXPECT_TRUE(logChartPoints({{0, 0}, {1, NAN}}, 100).points.empty());
}

TEST(LogChartPoints, KeepsTheLowestAndHighestOfEachColumn) {
    // The low pass's 29,999 positive points on 600 columns keep at most two each, among them
    // the curve's extremes and its first and last columns.
    const TFilter curve = activeResponse(designed(Type::LowPass, ActiveTopology::Butterworth), Type::LowPass);
    const LogChartPoints p = logChartPoints(curve.points, 600);
    EXPECT_LE(p.points.size(), 1200u);
    EXPECT_EQ(p.points.front().x, 10);
    EXPECT_EQ(p.points.back().x, 299990);
    double lowest = 0;
    for (const TFilterPoints& q : curve.points) lowest = std::min(lowest, q.y);
    EXPECT_EQ(p.ymin, lowest);
    for (size_t i = 1; i < p.points.size(); ++i) ASSERT_LT(p.points[i - 1].x, p.points[i].x);
    // One column: a rising then falling run keeps its low then its high point, in order.
    const LogChartPoints one = logChartPoints({{1, -5}, {2, 3}, {3, -1}}, 1);
    ASSERT_EQ(one.points.size(), 2u);
    EXPECT_EQ(one.points[0].x, 1);
    EXPECT_EQ(one.points[1].x, 2);
}

TEST(ScaleCap, NumberThenOneUnitLetter) {
    using S = ScaleCapacitance::Status;
    struct Case {
        const char* text;
        S status;
        double farads;
    } cases[] = {
        {"22n", S::Ok, 22e-9},  {"4.7u", S::Ok, 4.7e-6},     {"100p", S::Ok, 100e-12},    {"22x", S::BadUnit, 0},
        {"22N", S::BadUnit, 0}, {"22\u00B5", S::BadUnit, 0}, {"22 nF", S::NotANumber, 0},  // the number part "22 n"
        {"", S::NotANumber, 0}, {"n", S::NotANumber, 0},     {"xyn", S::NotANumber, 0},
    };
    for (const Case& c : cases) {
        const ScaleCapacitance r = parseScaleCapacitance(c.text);
        EXPECT_EQ(r.status, c.status) << c.text;
        EXPECT_DOUBLE_EQ(r.farads, c.farads) << c.text;
    }
}

TEST(Diplexer, ThreePoleExampleAndTheWorkingArray) {
    DiplexerCoefficients g;
    g.fill(1.0);
    const std::vector<double> three = diplexerPrototype(3);
    std::copy(three.begin(), three.end(), g.begin());
    const FilterCircuit d = designDiplexer(g, 7, 50);
    const std::map<std::string, double> expected{{"L1", 1.7052},   {"L2", 0.8548},   {"L3", 0.5684},
                                                 {"C1", 303.1523}, {"C2", 604.7888}, {"C3", 909.4568}};
    for (const auto& [name, v] : expected) {
        const double scaled = double(d.value(name)) * (name[0] == 'L' ? 1e6 : 1e12);
        EXPECT_NEAR(scaled, v, 5e-5) << name;
    }
    // Places beyond the size keep g = 1: L4 = A / 1 and C4 = B.
    EXPECT_DOUBLE_EQ(double(d.value("L4")), 50 / (2 * M_PI * 7e6));
    EXPECT_EQ(d.elements.size(), 18u);
    for (int n : {3, 5, 7, 9}) EXPECT_EQ(diplexerPrototype(n).size(), size_t(n));
    EXPECT_TRUE(diplexerPrototype(4).empty());
}

}  // namespace
}  // namespace tx
