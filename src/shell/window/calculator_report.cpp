#include "shell/window/calculator_report.h"

#include "shell/window/keyboard_access.h"
#include "shell/window/reading_order.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace tx {
namespace {

QString plainText(const QLabel* label) {
    const QString text = label->text();
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Reads the captions, units and values of one laid-out frame.
class FrameReader {
public:
    explicit FrameReader(QWidget* frame) : frame_(frame) {
        for (QLabel* label : frame->findChildren<QLabel*>())
            if (label->isVisible() && !plainText(label).trimmed().isEmpty()) labels_ << label;
    }

    // Captions are unnamed labels or labels of an input; a named label shows a value.
    static bool isCaption(const QLabel* label) { return label->objectName().isEmpty() || label->buddy(); }

    // Whether `b` sits just right of `a` on a's row.
    bool justRightOf(const QWidget* a, const QWidget* b) const {
        const QRect left = placeIn(frame_, a), right = placeIn(frame_, b);
        return right.left() >= left.right() && right.left() - left.right() <= 24 && right.center().y() >= left.top() &&
               right.center().y() <= left.bottom();
    }

    // The label naming `w`: its buddy label, else the nearest label ending just left of it on
    // its row, else the title of its group, else its objectName.
    QLabel* captionLabel(const QWidget* w) const {
        for (QLabel* label : labels_)
            if (label->buddy() == w) return label;
        const QRect place = placeIn(frame_, w);
        QLabel* nearest = nullptr;
        for (QLabel* label : labels_) {
            if (label == w || label->buddy() || !isCaption(label)) continue;
            const QRect caption = placeIn(frame_, label);
            const bool sameRow = caption.center().y() >= place.top() && caption.center().y() <= place.bottom();
            if (sameRow && caption.right() <= place.left() + 2 &&
                (!nearest || caption.right() > placeIn(frame_, nearest).right()))
                nearest = label;
        }
        return nearest;
    }

    QString caption(const QWidget* w) const {
        if (const QLabel* label = captionLabel(w)) return plainText(label).trimmed();
        for (const QWidget* p = w->parentWidget(); p && p != frame_; p = p->parentWidget())
            if (const auto* box = qobject_cast<const QGroupBox*>(p); box && !box->title().isEmpty())
                return box->title().remove('&').trimmed();
        return w->objectName();
    }

    // The unit of an edit: an unnamed short text ("MHz") or a unit box just right of it.
    QString unit(const QLineEdit* edit) const {
        for (const QLabel* label : labels_) {
            const QString text = plainText(label).trimmed();
            if (label->objectName().isEmpty() && !label->buddy() && text.size() <= 10 && !text.endsWith(':') &&
                justRightOf(edit, label))
                return text;
        }
        if (const QComboBox* box = unitBox(edit)) return box->currentText();
        return {};
    }

    const QComboBox* unitBox(const QLineEdit* edit) const {
        for (const QComboBox* box : edit->parentWidget()->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
            if (box->isVisible() && justRightOf(edit, box)) return box;
        return nullptr;
    }

    bool isUnitBox(const QComboBox* box) const {
        for (const QLineEdit* edit : box->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            if (edit->isVisible() && justRightOf(edit, box)) return true;
        return false;
    }

    std::vector<ReportLine> inputs() const {
        std::vector<ReportLine> lines;
        for (QWidget* w : tabChain(frame_)) {
            if (!w->isVisible()) continue;
            if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->isReadOnly() && !edit->text().isEmpty()) {
                const QString unitText = unit(edit);
                lines.push_back({caption(edit), edit->text() + (unitText.isEmpty() ? "" : " " + unitText)});
            } else if (auto* combo = qobject_cast<QComboBox*>(w);
                       combo && combo->currentIndex() >= 0 && !isUnitBox(combo)) {
                lines.push_back({caption(combo), combo->currentText()});
            } else if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->isChecked()) {
                lines.push_back({caption(radio), radio->text().remove('&')});
            } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
                lines.push_back({check->text().remove('&'), check->isChecked() ? "Yes" : "No"});
            } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
                lines.push_back({caption(slider), QString::number(slider->value())});
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && !memo->isReadOnly()) {
                if (!memo->toPlainText().isEmpty()) lines.push_back({caption(memo), memo->toPlainText()});
            }
        }
        return lines;
    }

    std::vector<ReportLine> results() const {
        QList<QWidget*> values;
        QSet<const QLabel*> captions;
        for (QLabel* label : labels_)
            if (!isCaption(label) && !label->wordWrap()) values << label;  // wrapped texts describe
        for (QWidget* w : frame_->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const auto* edit = qobject_cast<QLineEdit*>(w);
            const auto* memo = qobject_cast<QPlainTextEdit*>(w);
            const auto* rich = qobject_cast<QTextEdit*>(w);
            if ((edit && edit->isReadOnly() && !edit->text().isEmpty()) ||
                (memo && memo->isReadOnly() && !memo->toPlainText().isEmpty()) ||
                (rich && !rich->toPlainText().isEmpty()))
                values << w;
        }
        for (const QWidget* w : values)
            if (const QLabel* label = captionLabel(w)) captions.insert(label);
        sortInReadingOrder(values, frame_);
        std::vector<ReportLine> lines;
        for (QWidget* w : values) {
            if (const auto* label = qobject_cast<QLabel*>(w)) {
                // A label with no caption of its own names its value itself ("C1: 140.51 pf").
                const QLabel* captionOfLabel = captionLabel(label);
                if (!captions.contains(label))
                    lines.push_back(
                        {captionOfLabel ? plainText(captionOfLabel).trimmed() : QString(), plainText(label).trimmed()});
            } else if (const auto* edit = qobject_cast<QLineEdit*>(w)) {
                lines.push_back({caption(edit), edit->text()});
            } else if (const auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
                lines.push_back({caption(memo), memo->toPlainText()});
            } else if (const auto* rich = qobject_cast<QTextEdit*>(w)) {
                lines.push_back({caption(rich), rich->toPlainText()});
            }
        }
        return lines;
    }

private:
    QWidget* frame_;
    QList<QLabel*> labels_;
};

QString line(const ReportLine& l) { return l.caption.isEmpty() ? l.value : l.caption + ' ' + l.value; }

QString htmlRows(const QString& heading, const std::vector<ReportLine>& lines) {
    if (lines.empty()) return {};
    QString html = "<tr><th colspan=\"2\" align=\"left\">" + heading + "</th></tr>";
    for (const ReportLine& l : lines) {
        QString value = l.value.toHtmlEscaped();
        value.replace('\n', "<br>");
        html += "<tr><td>" + l.caption.toHtmlEscaped() + "</td><td>" + value + "</td></tr>";
    }
    return html;
}

}  // namespace

CalculatorReport reportOf(QWidget* frame, const QString& title) {
    const FrameReader reader(frame);
    return {title, reader.inputs(), reader.results()};
}

QString reportText(const CalculatorReport& report) {
    QString text = report.title + '\n';
    for (const ReportLine& l : report.inputs) text += line(l) + '\n';
    for (const ReportLine& l : report.results) text += line(l) + '\n';
    return text;
}

QString reportHtml(const CalculatorReport& report) {
    return "<h3>" + report.title.toHtmlEscaped() + "</h3><table cellspacing=\"0\" cellpadding=\"3\">" +
           htmlRows("Inputs", report.inputs) + htmlRows("Results", report.results) + "</table>";
}

}  // namespace tx
