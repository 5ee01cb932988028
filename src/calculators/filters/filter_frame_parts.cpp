#include "calculators/filters/filter_frame_parts.h"

#include "core/filters/component_value.h"
#include "shell/frame_kit.h"
#include "widgets/response_chart.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tx {

QWidget* captionedEdit(const QString& objectName, const QString& caption, QLineEdit** edit, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* label = new QLabel(caption, box);
    QFont captionFont("Segoe UI");
    captionFont.setPixelSize(12);
    captionFont.setBold(true);
    label->setFont(captionFont);
    *edit = new QLineEdit(box);
    (*edit)->setObjectName(objectName);
    (*edit)->setFixedWidth(84);
    label->setBuddy(*edit);
    layout->addWidget(label);
    layout->addWidget(*edit);
    box->adjustSize();
    return box;
}

namespace {

constexpr const char* kShownText = "tellurixShownText";

QString elementText(const FilterElement& element, int inductorDecimals) {
    if (element.kind == ElementKind::Inductor)
        return qs(formatComponentValue(element.value * 1e6L, inductorDecimals)) + " uH";
    return qs(formatComponentValue(element.value * 1e12L, 2)) + " pF";
}

}  // namespace

void showElement(QLineEdit* edit, const FilterElement& element, int inductorDecimals) {
    const QString text = elementText(element, inductorDecimals);
    edit->setText(text);
    edit->setProperty(kShownText, text);
}

std::optional<long double> typedValue(const QLineEdit* edit) {
    if (edit->text() == edit->property(kShownText).toString()) return std::nullopt;
    return parseComponentValue(ss(edit->text()));
}

bool wasShown(const QLineEdit* edit) { return edit->property(kShownText).isValid(); }

void plotResponse(ResponseChart* chart, const ResponseList& list) {
    // Written in place: appending checks the capacity at every point, three times the work.
    const auto points = static_cast<qsizetype>(list.size());
    QList<QPointF> loss(points), swr(points);
    QPointF* lossPoint = loss.data();
    QPointF* swrPoint = swr.data();
    for (const TFrec& r : list) {
        *lossPoint++ = {r.Frequency, r.loss};
        *swrPoint++ = {r.Frequency, r.swr};
    }
    chart->plot(loss, swr);
}

}  // namespace tx
