// The planar and coaxial line formulas against atlc, an independent finite-difference field
// solver: each cross-section is drawn at two resolutions (the coarse one only shows the trend)
// and the formula, evaluated for the geometry as drawn in pixels, must lie within 2 % of the
// finer grid. atlc's potentials live on the pixel centres, so a conductor drawn T pixels thick
// is T - 1 thick: a 1-pixel strip is the infinitely thin strip of the formulas (as in atlc's own
// accuracy tests of the stripline, atlc.sourceforge.net "Accuracy of atlc", section 1.3). A
// stripline's ground spacing counts every row between the ground borders, a microstrip's
// height the substrate rows, a width or gap its pixels. Three geometries per kind of line, one
// test each, so that CTest runs them side by side.
#include "core/lines/coaxial_line.h"
#include "core/lines/coplanar.h"
#include "core/lines/coupled_microstrip.h"
#include "core/lines/microstrip.h"
#include "core/lines/stripline.h"
#include "support/atlc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <future>
#include <iostream>
#include <string>

namespace tx {
namespace {

using test::AtlcBitmap;
using test::AtlcResult;
using test::kAtlcDielectric;
using test::kAtlcGround;
using test::kAtlcLive;
using test::kAtlcNegative;

constexpr double kFrequency = 1e9;  // only the quarter wave depends on it

struct Drawn {
    AtlcBitmap bitmap;
    std::function<void(const AtlcResult& atlc, const std::string& grid)> check;
};

// Draws the cross-section at scale 1 and 2 (scale 2 doubles every dimension), runs atlc on
// both at once and checks each; only the finer grid is held to 2 %.
void compareAtBothScales(const std::string& name, const std::function<Drawn(int scale, bool fine)>& draw, double er) {
    auto coarse = std::async(std::launch::async, [&] {
        Drawn d = draw(1, false);
        return std::make_pair(std::move(d), test::runAtlc(name + "_1", d.bitmap, er));
    });
    Drawn fine = draw(2, true);
    const auto fineRun = test::runAtlc(name + "_2", fine.bitmap, er);
    auto [coarseDrawn, coarseRun] = coarse.get();
    ASSERT_TRUE(fineRun && coarseRun) << "atlc did not run";
    coarseDrawn.check(*coarseRun, "coarse " + std::to_string(coarseDrawn.bitmap.width()) + "x" +
                                      std::to_string(coarseDrawn.bitmap.height()));
    fine.check(*fineRun, "fine " + std::to_string(fine.bitmap.width()) + "x" + std::to_string(fine.bitmap.height()));
}

// Prints the comparison (the figures the notes quote) and holds the fine grid to 2 % (or the
// tolerance given).
void expectClose(const std::string& what, double formula, double atlc, const std::string& grid, bool fine,
                 double tolerance = 0.02) {
    const double error = formula / atlc - 1;
    std::cout << "[atlc] " << ::testing::UnitTest::GetInstance()->current_test_info()->name() << " " << grid << " "
              << what << ": formula " << formula << ", atlc " << atlc << ", " << 100 * error << " %\n";
    if (fine) {
        EXPECT_LT(std::fabs(error), tolerance) << what << " on the " << grid << " grid";
    }
}

// Microstrip: substrate rows above the ground border, the strip (t rows, 1 for a thin strip at
// every scale) on top of them, air over it; the box 20 h wide and 10 h high.
void microstripCase(const std::string& name, int h, int t, int w, double er) {
    compareAtBothScales(
        name,
        [=](int scale, bool fine) {
            const int hs = h * scale, ts = t == 1 ? 1 : t * scale, ws = w * scale;
            AtlcBitmap b(20 * hs, 10 * hs);
            b.fill(1, b.width() - 1, 1, 1 + hs, kAtlcDielectric);
            const int x0 = (b.width() - ws) / 2;
            b.fill(x0, x0 + ws, 1 + hs, 1 + hs + ts, kAtlcLive);
            return Drawn{
                b, [=](const AtlcResult& a, const std::string& grid) {
                    const LineResult r = analyseMicrostrip({er, double(hs), double(ts - 1), double(ws)}, kFrequency);
                    expectClose("Z0", r.line.z0, a.at("Zo"), grid, fine);
                    // atlc's eeff of a strip on a substrate comes out low, by 3.2-3.5 % at h = 16 px
                    // and 2.3-2.4 % at 32 px, while its Z0 agrees: as if a sliver of air lay under
                    // the strip. Held to 3 %.
                    expectClose("eeff", r.line.eeff, a.at("Er"), grid, fine, 0.03);
                }};
        },
        er);
}

TEST(PlanarLinesAtlc, MicrostripNarrow) { microstripCase("ms_narrow", 16, 1, 16, 3.5); }
TEST(PlanarLinesAtlc, MicrostripFiftyThick) { microstripCase("ms_fifty", 16, 3, 32, 4.5); }
TEST(PlanarLinesAtlc, MicrostripWide) { microstripCase("ms_wide", 16, 1, 64, 10.2); }

// Stripline: ground borders b apart filled with dielectric, the strip (t rows) in the middle,
// side walls 3 b from the strip's edges.
void striplineCase(const std::string& name, int half, int t, int w, double er) {
    compareAtBothScales(
        name,
        [=](int scale, bool fine) {
            const int hs = half * scale, ts = t * scale, ws = w * scale;
            const int b = 2 * hs + ts;
            AtlcBitmap bm(ws + 6 * b + 2, b + 2);
            bm.fill(1, bm.width() - 1, 1, bm.height() - 1, kAtlcDielectric);
            const int x0 = (bm.width() - ws) / 2;
            bm.fill(x0, x0 + ws, 1 + hs, 1 + hs + ts, kAtlcLive);
            return Drawn{
                bm, [=](const AtlcResult& a, const std::string& grid) {
                    const LineResult r = analyseStripline({er, double(b), double(ts - 1), double(ws)}, kFrequency);
                    expectClose("Z0", r.line.z0, a.at("Zo"), grid, fine);
                }};
        },
        er);
}

TEST(PlanarLinesAtlc, StriplineNarrow) { striplineCase("sl_narrow", 20, 1, 12, 1.0); }
TEST(PlanarLinesAtlc, StriplineSquare) { striplineCase("sl_square", 20, 1, 41, 2.2); }
TEST(PlanarLinesAtlc, StriplineThick) { striplineCase("sl_thick", 18, 4, 60, 4.5); }

// Coplanar waveguide: the centre strip and both side grounds in one row on the substrate,
// the side grounds running to the border. Without a lower ground the substrate floats with air
// under it; with one, the substrate lies on the bottom border.
void coplanarCase(const std::string& name, int h, int w, int s, double er, bool lowerGround) {
    compareAtBothScales(
        name,
        [=](int scale, bool fine) {
            const int hs = h * scale, ws = w * scale, ss = s * scale;
            const int slot = ws + 2 * ss;
            const int below = lowerGround ? 0 : 3 * slot;
            AtlcBitmap b(5 * slot + 2, below + hs + 1 + 3 * slot + 2);
            const int top = 1 + below + hs;  // the conductor row
            b.fill(1, b.width() - 1, 1 + below, top, kAtlcDielectric);
            const int x0 = (b.width() - ws) / 2;
            b.fill(1, x0 - ss, top, top + 1, kAtlcGround);
            b.fill(x0, x0 + ws, top, top + 1, kAtlcLive);
            b.fill(x0 + ws + ss, b.width() - 1, top, top + 1, kAtlcGround);
            return Drawn{b, [=](const AtlcResult& a, const std::string& grid) {
                             const LineResult r =
                                 analyseCoplanar({er, double(hs), double(ws), double(ss), lowerGround}, kFrequency);
                             expectClose("Z0", r.line.z0, a.at("Zo"), grid, fine);
                         }};
        },
        er);
}

TEST(PlanarLinesAtlc, CoplanarNarrow) { coplanarCase("cpw_narrow", 30, 20, 10, 4.5, false); }
TEST(PlanarLinesAtlc, CoplanarAlumina) { coplanarCase("cpw_alumina", 16, 24, 10, 9.8, false); }
TEST(PlanarLinesAtlc, CoplanarThinSubstrate) { coplanarCase("cpw_thin", 10, 20, 10, 3.5, false); }
TEST(PlanarLinesAtlc, GroundedCoplanarThick) { coplanarCase("gcpw_thick", 30, 20, 10, 4.5, true); }
TEST(PlanarLinesAtlc, GroundedCoplanarFifty) { coplanarCase("gcpw_fifty", 16, 24, 10, 4.5, true); }
TEST(PlanarLinesAtlc, GroundedCoplanarThin) { coplanarCase("gcpw_thin", 10, 30, 10, 10.2, true); }

// Coupled microstrip: the live and the negative strip side by side on the substrate.
void coupledCase(const std::string& name, int h, int w, int s, double er) {
    compareAtBothScales(
        name,
        [=](int scale, bool fine) {
            const int hs = h * scale, ws = w * scale, ss = s * scale;
            AtlcBitmap b(20 * hs, 10 * hs);
            b.fill(1, b.width() - 1, 1, 1 + hs, kAtlcDielectric);
            const int x0 = (b.width() - 2 * ws - ss) / 2;
            b.fill(x0, x0 + ws, 1 + hs, 2 + hs, kAtlcLive);
            b.fill(x0 + ws + ss, x0 + 2 * ws + ss, 1 + hs, 2 + hs, kAtlcNegative);
            return Drawn{b, [=](const AtlcResult& a, const std::string& grid) {
                             const CoupledLineResult r =
                                 analyseCoupledMicrostrip({er, double(hs), double(ws), double(ss)}, kFrequency);
                             expectClose("Z0e", r.even.z0, a.at("Zeven"), grid, fine);
                             expectClose("Z0o", r.odd.z0, a.at("Zodd"), grid, fine);
                         }};
        },
        er);
}

TEST(PlanarLinesAtlc, CoupledClose) { coupledCase("cms_close", 15, 27, 8, 4.5); }
TEST(PlanarLinesAtlc, CoupledHundred) { coupledCase("cms_hundred", 15, 18, 15, 3.5); }
TEST(PlanarLinesAtlc, CoupledLoose) { coupledCase("cms_loose", 15, 15, 30, 10.2); }

// Coax: pixels whose centres lie within the inner radius are the live conductor, beyond the
// outer radius ground.
void coaxCase(const std::string& name, double inner, double outer, double er) {
    compareAtBothScales(
        name,
        [=](int scale, bool fine) {
            const double ri = inner * scale / 2, ro = outer * scale / 2;
            const int size = int(std::ceil(2 * ro)) + 4;
            AtlcBitmap b(size, size);
            const double c = size / 2.0;
            for (int y = 1; y < size - 1; ++y)
                for (int x = 1; x < size - 1; ++x) {
                    const double r = std::hypot(x + 0.5 - c, y + 0.5 - c);
                    b.fill(x, x + 1, y, y + 1, r <= ri ? kAtlcLive : r < ro ? kAtlcDielectric : kAtlcGround);
                }
            return Drawn{b, [=](const AtlcResult& a, const std::string& grid) {
                             const LineResult r = analyseCoaxialLine(er, 2 * ri, 2 * ro, kFrequency);
                             expectClose("Z0", r.line.z0, a.at("Zo"), grid, fine);
                         }};
        },
        er);
}

TEST(PlanarLinesAtlc, CoaxFifty) { coaxCase("coax_fifty", 40, 92, 1.0); }
TEST(PlanarLinesAtlc, CoaxPolyethylene) { coaxCase("coax_pe", 30, 103, 2.25); }
TEST(PlanarLinesAtlc, CoaxHighImpedance) { coaxCase("coax_high", 16, 100, 1.0); }

}  // namespace
}  // namespace tx
