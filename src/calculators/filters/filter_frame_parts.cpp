#include "calculators/filters/filter_frame_parts.h"

#include "calculators/kit/number_io.h"
#include "core/filters/component_value.h"
#include "widgets/response_chart.h"

#include <QLineEdit>
#include <QLineSeries>

#include <cmath>

namespace tx {

namespace {

constexpr const char* kShownText = "tellurixShownText";

}  // namespace

void showElement(QLineEdit* edit, const CircuitElement& element, FilterTopology topology) {
    const QString text = qs(componentValueText(topology, element.kind, element.value)) +
                         (element.kind == ElementKind::Inductor ? " uH" : " pF");
    edit->setText(text);
    edit->setProperty(kShownText, text);
}

std::optional<long double> typedValue(const QLineEdit* edit) {
    if (edit->text() == edit->property(kShownText).toString()) return std::nullopt;
    return parseComponentValue(ss(edit->text()));
}

bool wasShown(const QLineEdit* edit) { return edit->property(kShownText).isValid(); }

namespace {

// One value of every record against its frequency.
QList<QPointF> curve(const ResponseList& list, double TFrec::*value) {
    // Written in place: appending checks the capacity at every point, three times the work.
    QList<QPointF> points(static_cast<qsizetype>(list.size()));
    QPointF* point = points.data();
    for (const TFrec& r : list) *point++ = {r.Frequency, r.*value};
    return points;
}

}  // namespace

namespace {

void plotSweep(ResponseChart* chart, const FilterCircuit& circuit, ResponseList& list, std::mt19937_64* elementLoss,
               const SweepSpan& span) {
    const QList<QPointF> shownLoss = chart->lossSeries()->points();
    const auto [shownFrom, shownTo] = chart->frequencies();
    bool lossDrawn = false;
    try {
        analyseLadder(
            circuit, list, elementLoss,
            [&](const ResponseList& losses) {
                chart->showFrequencies(double(span.start / 1e6L), double(span.stop / 1e6L));
                chart->plotLoss(curve(losses, &TFrec::loss));
                lossDrawn = true;
            },
            span);
    } catch (...) {
        if (lossDrawn) {
            chart->showFrequencies(shownFrom, shownTo);
            chart->plotLoss(shownLoss);
        }
        throw;
    }
    chart->plotSwr(curve(list, &TFrec::swr));
}

}  // namespace

void sweepAndPlot(ResponseChart* chart, const FilterCircuit& circuit, ResponseList& list, std::mt19937_64* elementLoss,
                  const SweepSpan& chartSpan) {
    if (chartSpan == kFilterSweep) return plotSweep(chart, circuit, list, elementLoss, chartSpan);
    analyseLadder(circuit, list, elementLoss);
    ResponseList shown;
    plotSweep(chart, circuit, shown, elementLoss, chartSpan);
}

form::Item withSpanChoice(form::Chart chart) {
    using namespace form;
    return Item(Row{{Item(std::move(chart)).stretch(1),
                     Column{{Radio(kSpanChoice, "Chart Span", {"1–30 MHz", "Around the design"}, 0), Space{}}}}})
        .stretch(1);
}

SweepSpan chartSpan(int choice, long double designHz) {
    return choice == 1 && std::isfinite(designHz) && designHz > 0 ? spanAround(designHz) : kFilterSweep;
}

}  // namespace tx
