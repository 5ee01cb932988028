#include "calculators/filters/filter_frame_parts.h"

#include "calculators/kit/frame_kit.h"
#include "core/filters/component_value.h"
#include "widgets/response_chart.h"

#include <QLineEdit>
#include <QLineSeries>

namespace tx {

namespace {

constexpr const char* kShownText = "tellurixShownText";

}  // namespace

void showElement(QLineEdit* edit, const FilterElement& element, FilterTopology topology) {
    const QString text =
        qs(componentValueText(topology, element)) + (element.kind == ElementKind::Inductor ? " uH" : " pF");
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

void sweepAndPlot(ResponseChart* chart, const FilterCircuit& circuit, ResponseList& list,
                  std::mt19937_64* elementLoss) {
    const QList<QPointF> shownLoss = chart->lossSeries()->points();
    bool lossDrawn = false;
    try {
        analyseLadder(circuit, list, elementLoss, [&](const ResponseList& losses) {
            chart->plotLoss(curve(losses, &TFrec::loss));
            lossDrawn = true;
        });
    } catch (...) {
        if (lossDrawn) chart->plotLoss(shownLoss);
        throw;
    }
    chart->plotSwr(curve(list, &TFrec::swr));
}

}  // namespace tx
