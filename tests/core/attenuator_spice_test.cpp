// Attenuator pads, as designed and snapped to E24 and E96, checked in ngspice from the
// pad's Circuit: a source EMF behind Z1 with the pad's available power, the load Z2; then
// driven from the output port with an EMF of 1 V behind Z2 and loaded with Z1, so each
// port's reflection is 2 V(port) / EMF - 1.
#include "core/circuits/attenuator_pad.h"
#include "core/circuits/designed_circuits.h"
#include "core/circuits/pad_analysis.h"

#include "support/ngspice.h"
#include "support/spice_netlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tx {
namespace {

constexpr double kInputWatts = 5;

// The voltage at a node ("in", "out") and each element's current, in the circuit's order.
struct SpiceRun {
    double vin = 0, vout = 0;
    std::vector<double> currents;
};

std::optional<SpiceRun> simulate(const Circuit& c, const std::string& name, double emf) {
    const auto rows = test::runNgspice(name, test::spiceNetlist(c, 1000, emf), "set numdgt=15\nac lin 1 1000 1000",
                                       test::spiceVectors(c));
    const std::size_t nodes = c.nodes.size() - 1;
    if (!rows || rows->size() != 1 || rows->front().size() != 1 + 2 * (nodes + c.elements.size())) return std::nullopt;
    const auto& row = rows->front();
    SpiceRun run;
    run.vin = row[1];  // node 1 is "in", node 2 "out": the real parts
    run.vout = row[3];
    for (std::size_t i = 0; i < c.elements.size(); ++i) run.currents.push_back(row[1 + 2 * (nodes + i)]);
    return run;
}

// The pad's analysis against ngspice; for a designed pad also the loss it was designed for
// and the match.
void checkInSpice(const Pad& pad, const std::string& name, std::optional<double> designedDb) {
    SCOPED_TRACE(name);
    const Circuit forward = padCircuit(pad);
    Circuit reverse = forward;
    std::swap(reverse.source, reverse.load);
    const double emf = 2 * std::sqrt(kInputWatts * pad.z1);
    const auto f = simulate(forward, name, emf);
    const auto r = simulate(reverse, name + "_rev", 1);
    if (!f || !r) GTEST_SKIP() << "ngspice is not installed or failed";
    const PadAnalysis a = analysePad(pad, kInputWatts);

    const double spiceLoss = 10 * std::log10(kInputWatts * pad.z2 / (f->vout * f->vout));
    EXPECT_NEAR(a.attenuationDb, spiceLoss, 0.001);
    EXPECT_NEAR(a.loadWatts, f->vout * f->vout / pad.z2, 1e-3 * a.loadWatts);
    ASSERT_EQ(forward.elements.size(), pad.resistors.size());
    for (std::size_t i = 0; i < pad.resistors.size(); ++i) {
        const double spiceWatts = f->currents[i] * f->currents[i] * static_cast<double>(forward.elements[i].value);
        // The bridged Tee's R3 carries nothing when matched: 0.1 % of the power or 1e-9 of the input.
        EXPECT_NEAR(a.resistorWatts[i], spiceWatts, std::max(1e-3 * a.resistorWatts[i], 1e-9 * kInputWatts))
            << forward.elements[i].name;
    }
    const double gammaIn = 2 * f->vin / emf - 1;
    const double gammaOut = 2 * r->vout - 1;
    EXPECT_NEAR(std::abs(a.gammaIn), std::abs(gammaIn), 1e-6);
    EXPECT_NEAR(std::abs(a.gammaOut), std::abs(gammaOut), 1e-6);
    if (designedDb) {
        EXPECT_NEAR(spiceLoss, *designedDb, 0.001);
        EXPECT_LT(std::abs(gammaIn), 1e-6);
        EXPECT_LT(std::abs(gammaOut), 1e-6);
    }
}

// As designed, and snapped to E24 and E96 (nearest by ratio).
void checkDesignAndSnaps(PadType type, double db, double z1, double z2, const std::string& name) {
    const Pad pad = designPad(type, db, z1, z2);
    checkInSpice(pad, name, type == PadType::MinimumLossL ? minimumLossDb(z1, z2) : db);
    checkInSpice(snapPad(pad, ESeries::E24), name + "_e24", std::nullopt);
    checkInSpice(snapPad(pad, ESeries::E96), name + "_e96", std::nullopt);
}

TEST(AttenuatorSpice, EveryPadAtFiftyOhms) {
    const struct {
        PadType type;
        const char* name;
    } types[] = {{PadType::Pi, "pi"}, {PadType::Tee, "tee"}, {PadType::BridgedTee, "btee"}};
    for (const auto& t : types)
        for (int db : {3, 6, 10, 20, 40})
            checkDesignAndSnaps(t.type, db, 50, 50, std::string(t.name) + std::to_string(db));
}

TEST(AttenuatorSpice, SeventyFiveToFiftyOhms) {
    checkDesignAndSnaps(PadType::Pi, 10, 75, 50, "pi75");
    checkDesignAndSnaps(PadType::Tee, 10, 75, 50, "tee75");
    checkDesignAndSnaps(PadType::MinimumLossL, 0, 75, 50, "l75");
    // The other way round, and a Pi and a Tee at the minimum loss (the L pad in their names).
    checkDesignAndSnaps(PadType::Pi, 20, 50, 75, "pi50to75");
    checkDesignAndSnaps(PadType::MinimumLossL, 0, 50, 75, "l50to75");
    checkDesignAndSnaps(PadType::Pi, minimumLossDb(75, 50), 75, 50, "pimin");
    checkDesignAndSnaps(PadType::Tee, minimumLossDb(75, 50), 50, 75, "teemin");
}

}  // namespace
}  // namespace tx
