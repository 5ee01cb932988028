// Attenuator pads, as designed and snapped to E24 and E96, checked in ngspice: a source EMF
// behind Z1 with the pad's available power, the load Z2. The circuit is built twice in one
// netlist, once driven from each port, so each port's reflection is 2 V(port) / EMF - 1.
#include "core/circuits/attenuator_pad.h"
#include "core/circuits/pad_analysis.h"

#include "support/ngspice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace tx {
namespace {

using test::spiceValue;

constexpr double kInputWatts = 5;

std::string node(const std::string& copy, PadNode n) {
    switch (n) {
        case PadNode::Input:
            return copy + "i";
        case PadNode::Output:
            return copy + "o";
        case PadNode::Middle:
            return copy + "m";
        case PadNode::Ground:
            break;
    }
    return "0";
}

std::string padElements(const Pad& pad, const std::string& copy) {
    std::string lines;
    for (const PadResistor& r : pad.resistors)
        lines += "R" + copy + std::to_string(r.number) + " " + node(copy, r.a) + " " + node(copy, r.b) + " " +
                 spiceValue(r.ohms) + "\n";
    return lines;
}

struct SpicePad {
    double vin, vout, vmid, vreverse;  // forward input, output, middle; reverse output port
};

std::optional<SpicePad> simulate(const Pad& pad, const std::string& name) {
    const double emf = 2 * std::sqrt(kInputWatts * pad.z1);
    const std::string netlist = "VF fs 0 AC " + spiceValue(emf) + "\nRSF fs fi " + spiceValue(pad.z1) + "\n" +
                                padElements(pad, "f") + "RLF fo 0 " + spiceValue(pad.z2) + "\n" +
                                "VR rs 0 AC 1\nRSR rs ro " + spiceValue(pad.z2) + "\n" + padElements(pad, "r") +
                                "RLR ri 0 " + spiceValue(pad.z1) + "\n" +
                                // Keeps the middle node in every netlist, so one vector list fits all pads.
                                "RXF fm 0 1e15\nRXR rm 0 1e15\n";
    const auto rows = test::runNgspice(name, netlist, "set numdgt=15\nac lin 1 1000 1000", "v(fi) v(fo) v(fm) v(ro)");
    if (!rows || rows->size() != 1 || rows->front().size() != 9) return std::nullopt;
    const auto& r = rows->front();
    return SpicePad{r[1], r[3], r[5], r[7]};
}

double spiceVoltage(const SpicePad& s, PadNode n) {
    switch (n) {
        case PadNode::Input:
            return s.vin;
        case PadNode::Output:
            return s.vout;
        case PadNode::Middle:
            return s.vmid;
        case PadNode::Ground:
            break;
    }
    return 0;
}

// The pad's analysis against ngspice; for a designed pad also the loss it was designed for
// and the match.
void checkInSpice(const Pad& pad, const std::string& name, std::optional<double> designedDb) {
    SCOPED_TRACE(name);
    const auto s = simulate(pad, name);
    if (!s) GTEST_SKIP() << "ngspice is not installed or failed";
    const PadAnalysis a = analysePad(pad, kInputWatts);

    const double spiceLoss = 10 * std::log10(kInputWatts * pad.z2 / (s->vout * s->vout));
    EXPECT_NEAR(a.attenuationDb, spiceLoss, 0.001);
    EXPECT_NEAR(a.loadWatts, s->vout * s->vout / pad.z2, 1e-3 * a.loadWatts);
    for (std::size_t i = 0; i < pad.resistors.size(); ++i) {
        const PadResistor& r = pad.resistors[i];
        const double across = spiceVoltage(*s, r.a) - spiceVoltage(*s, r.b);
        // The bridged Tee's R3 carries nothing when matched: 0.1 % of the power or 1e-9 of the input.
        EXPECT_NEAR(a.resistorWatts[i], across * across / r.ohms,
                    std::max(1e-3 * a.resistorWatts[i], 1e-9 * kInputWatts))
            << "R" << r.number;
    }
    const double gammaIn = 2 * s->vin / (2 * std::sqrt(kInputWatts * pad.z1)) - 1;
    const double gammaOut = 2 * s->vreverse - 1;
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
