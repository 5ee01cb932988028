#include "core/antennas/nec_models.h"

#include "core/antennas/hentenna.h"
#include "core/antennas/yagi.h"

#include <cmath>
#include <stdexcept>

namespace tx {
namespace {

constexpr double kMetresPerInch = 0.0254;

double wavelengthMetres(double frequency) { return 299.792458 / frequency; }

// Adds a wire between the points; `fed` marks it as the one with the source.
void addWire(NecModel& m, NecPoint from, NecPoint to, bool fed = false) {
    const int segments = necSegments(necDistance(from, to), wavelengthMetres(m.frequency), fed);
    if (fed) m.fedWire = m.wires.size();
    m.wires.push_back({from, to, segments});
}

std::string fixed4(double value) { return necNumber(value, 4); }

}  // namespace

NecModel moxonNecModel(const MoxonDesign& design, double wireDiameterMetres) {
    const auto metres = [&](long double wavelengths) {
        return static_cast<double>(moxonLength(design, wavelengths, MoxonUnit::Meters));
    };
    const double a = metres(design.a), b = metres(design.b), c = metres(design.c), d = metres(design.d),
                 e = metres(design.e);
    const double diameterMillimetres = wireDiameterMetres * 1000;
    NecModel m;
    m.frequency = static_cast<double>(design.frequency);
    m.radius = wireDiameterMetres / 2;
    m.comments = {"Moxon rectangle for " + fixed4(m.frequency) + " MHz, free space",
                  "Wire diameter " + fixed4(diameterMillimetres) + " mm",
                  "A " + fixed4(a) + " m, B " + fixed4(b) + " m, C " + fixed4(c) + " m, D " + fixed4(d) + " m, E " +
                      fixed4(e) + " m"};
    if (!(m.radius > 0)) throw std::invalid_argument("The wire diameter must be greater than 0");
    // Far outside its fit the tails come out negative (the wires would still have lengths); a
    // diameter near the largest double has no size in millimetres.
    for (const double length : {a, b, c, d, e, diameterMillimetres})
        if (!(std::isfinite(length) && length > 0))
            throw std::invalid_argument("The design has no finite positive dimensions to export");
    const double h = a / 2;
    addWire(m, {0, -h, 0}, {0, h, 0}, true);
    addWire(m, {0, h, 0}, {-b, h, 0});
    addWire(m, {0, -h, 0}, {-b, -h, 0});
    addWire(m, {-e, -h, 0}, {-e, h, 0});
    addWire(m, {-e, h, 0}, {-e + d, h, 0});
    addWire(m, {-e, -h, 0}, {-e + d, -h, 0});
    return m;
}

NecModel hentennaNecModel(double frequency) {
    const HentennaDimensions hd = hentennaDimensions(frequency, kMetresPerInch);
    const double w = hd.width / 2, h = hd.height, s = hd.match;
    NecModel m;
    m.frequency = frequency;
    m.radius = kHentennaWireRadius;
    m.comments = {"Hentenna for " + fixed4(frequency) + " MHz, free space",
                  "Wire radius 1 mm (an assumption: the design names no wire size)",
                  "W " + fixed4(hd.width) + " m, H " + fixed4(h) + " m, S " + fixed4(s) + " m"};
    addWire(m, {0, -w, s}, {0, w, s}, true);
    addWire(m, {0, -w, 0}, {0, w, 0});
    addWire(m, {0, w, 0}, {0, w, s});
    addWire(m, {0, w, s}, {0, w, h});
    addWire(m, {0, w, h}, {0, -w, h});
    addWire(m, {0, -w, h}, {0, -w, s});
    addWire(m, {0, -w, s}, {0, -w, 0});
    return m;
}

NecModel yagiNecModel(double frequency) {
    const YagiDimensions y = yagiDimensions(frequency, 1.0);
    NecModel m;
    m.frequency = frequency;
    m.radius = kYagiWireRadius;
    m.comments = {"Four-element wide-band Yagi for " + fixed4(frequency) + " MHz, free space",
                  "Element diameter 12.5 mm"};
    const auto element = [&](double x, double length, bool fed) {
        addWire(m, {x, -length / 2, 0}, {x, length / 2, 0}, fed);
    };
    element(0, y.reflector, false);
    element(y.d1, y.driven, true);
    element(y.d1 + y.d2, y.director1, false);
    element(y.d1 + y.d2 + y.d3, y.director2, false);
    return m;
}

}  // namespace tx
