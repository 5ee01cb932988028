#include "core/networks/smith_chart.h"

#include "core/numbers/constants.h"

#include <cmath>
#include <limits>

namespace tx {

std::complex<double> reflectionOfImpedance(std::complex<double> z, double r0) {
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return 1.0;
    return (z - r0) / (z + r0);
}

// Pozar, Microwave Engineering §2.4; the admittance circles are the impedance ones turned by
// 180 degrees (Gamma -> -Gamma).
ChartCircle constantResistanceCircle(double r) { return {{r / (1 + r), 0}, 1 / (1 + r)}; }
ChartCircle constantReactanceCircle(double x) { return {{1, 1 / x}, 1 / std::abs(x)}; }
ChartCircle constantConductanceCircle(double g) { return {{-g / (1 + g), 0}, 1 / (1 + g)}; }
ChartCircle constantSusceptanceCircle(double b) { return {{-1, -1 / b}, 1 / std::abs(b)}; }

std::vector<std::complex<double>> solutionPath(const LSolution& solution, std::complex<double> load, double f,
                                               double r0, int pointsPerPart) {
    const double omega = static_cast<double>(kTwoPi) * f;
    const std::complex<double> zs = seriesImpedance(solution.series, omega);
    const std::complex<double> yp = shuntAdmittance(solution.shunt, omega);
    std::vector<std::complex<double>> path{reflectionOfImpedance(load, r0)};
    std::complex<double> z = load;
    const auto addSeries = [&] {
        if (solution.series.kind == PartKind::None) return;
        for (int i = 1; i <= pointsPerPart; ++i)
            path.push_back(reflectionOfImpedance(z + zs * (static_cast<double>(i) / pointsPerPart), r0));
        z += zs;
    };
    const auto addShunt = [&] {
        if (solution.shunt.kind == PartKind::None) return;
        const std::complex<double> y = z == 0.0 ? std::numeric_limits<double>::infinity() : 1.0 / z;
        for (int i = 1; i <= pointsPerPart; ++i)
            path.push_back(reflectionOfImpedance(1.0 / (y + yp * (static_cast<double>(i) / pointsPerPart)), r0));
        z = 1.0 / (y + yp);
    };
    if (solution.topology == LTopology::SeriesFirst) {
        addShunt();
        addSeries();
    } else {
        addSeries();
        addShunt();
    }
    return path;
}

}  // namespace tx
