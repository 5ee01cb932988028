#include "shell/services/paged_text.h"

#include "shell/services/shell_service.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProgressDialog>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace tx {
namespace {

constexpr int kRowsPerProgressStep = 500;

QFont fontFor(PagedRow::Look look, QFont font) {
    if (look == PagedRow::Look::Body) return font;
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * (look == PagedRow::Look::Title ? 1.5 : 1.15));
    return font;
}

// One text wrapped into `width`: its lines laid out from y = 0.
class SetText {
public:
    SetText(const QString& text, const QFont& font, QPaintDevice* device, double width) : layout_(text, font, device) {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTabStopDistance(QFontMetricsF(font, device).averageCharWidth() * 8);  // in device units
        layout_.setTextOption(option);
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height_));
            height_ += line.height();
        }
        layout_.endLayout();
        if (text.isEmpty()) height_ = QFontMetricsF(font, device).height();
    }
    double height() const { return height_; }
    void draw(QPainter& painter, QPointF at) const { layout_.draw(&painter, at); }

private:
    QTextLayout layout_;
    double height_ = 0;
};

// Shows itself only when the job would take more than a second; throws PrintCancelled once
// the user has cancelled.
class Progress {
public:
    Progress(const QString& title, int total) : dialog_("Printing " + title + "…", "Cancel", 0, total) {
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setMinimumDuration(1000);
        dialog_.setAutoClose(false);
        dialog_.setValue(0);
    }
    void reached(int done) {
        if (done % kRowsPerProgressStep != 0) return;
        dialog_.setValue(done);
        if (dialog_.wasCanceled()) throw PrintCancelled();
    }

private:
    QProgressDialog dialog_;
};

}  // namespace

double paintRows(QPainter& painter, QPagedPaintDevice& device, const std::vector<PagedRow>& rows, const QFont& font,
                 const QString& title) {
    const double pageWidth = device.width(), pageHeight = device.height();
    double captionWidth = 0;
    for (const PagedRow& row : rows)
        if (!row.caption.isEmpty())
            captionWidth =
                std::max(captionWidth, QFontMetricsF(fontFor(row.look, font), &device).horizontalAdvance(row.caption));
    const double gap = QFontMetricsF(font, &device).averageCharWidth() * 2;
    const double column = captionWidth > 0 ? std::min(captionWidth + gap, pageWidth * 0.4) : 0;

    Progress progress(title, static_cast<int>(rows.size()));
    double y = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        progress.reached(static_cast<int>(i));
        const PagedRow& row = rows[i];
        const QFont rowFont = fontFor(row.look, font);
        const bool twoColumns = column > 0 && row.look == PagedRow::Look::Body;
        std::unique_ptr<SetText> caption;
        if (twoColumns && !row.caption.isEmpty())
            caption = std::make_unique<SetText>(row.caption, rowFont, &device, column - gap);
        const SetText value(row.look == PagedRow::Look::Body ? row.value : row.caption + row.value, rowFont, &device,
                            twoColumns ? pageWidth - column : pageWidth);
        const double height = std::max(value.height(), caption ? caption->height() : 0.0);
        if (y > 0 && y + height > pageHeight) {
            device.newPage();
            y = 0;
        }
        if (caption) caption->draw(painter, QPointF(0, y));
        value.draw(painter, QPointF(twoColumns ? column : 0, y));
        y += height;
    }
    return y;
}

}  // namespace tx
