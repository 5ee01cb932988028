#include "core/networks/part_snapping.h"

#include "core/components/e_series.h"

namespace tx {
namespace {

ReactivePart snapped(ReactivePart part, ESeries series) {
    if (part.kind != PartKind::None) part.value = nearestESeriesValue(part.value, series);
    return part;
}

}  // namespace

LSolution snappedSolution(const LSolution& solution, PartSeries series) {
    if (series == PartSeries::AsDesigned) return solution;
    const ESeries e = series == PartSeries::E12   ? ESeries::E12
                      : series == PartSeries::E24 ? ESeries::E24
                                                  : ESeries::E96;
    LSolution s = solution;
    s.series = snapped(s.series, e);
    s.shunt = snapped(s.shunt, e);
    return s;
}

double swrAt(const LSolution& solution, std::complex<double> load, double f, double r0) {
    return swrOfReflection(reflectionMagnitude(inputImpedance(solution, load, f), r0));
}

}  // namespace tx
