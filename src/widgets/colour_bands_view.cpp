#include "widgets/colour_bands_view.h"

#include <QPainter>

#include <utility>

namespace tx {
namespace {

// The drawing's own coordinates.
constexpr QSizeF kDrawing(420, 120);
constexpr double kBodyLeft = 65, kBodyRight = 355, kBodyTop = 20, kBodyBottom = 70;
constexpr double kFirstBand = 95, kBandStep = 56, kLastBand = 330, kBandWidth = 16;

// A body colour that neither the light nor the dark bands vanish on.
const QColor kBody(0xd9, 0xc3, 0x8f);

}  // namespace

ColourBandsView::ColourBandsView(QWidget* parent) : ScaledDrawing(kDrawing, 0.75, parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ColourBandsView::setBands(QList<ColourBand> bands) {
    bands_ = std::move(bands);
    QStringList names;
    for (const ColourBand& b : bands_) names << b.name;
    setAccessibleDescription(names.join(", "));
    update();
}

void ColourBandsView::draw(QPainter& p) {
    const QColor ink = palette().color(QPalette::Text);
    const double middle = (kBodyTop + kBodyBottom) / 2;
    p.setPen(QPen(ink, 3));
    p.drawLine(QPointF(10, middle), QPointF(kBodyLeft, middle));
    p.drawLine(QPointF(kBodyRight, middle), QPointF(kDrawing.width() - 10, middle));
    p.setPen(QPen(ink, 1.5));
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(kBodyLeft, kBodyTop, kBodyRight - kBodyLeft, kBodyBottom - kBodyTop), 14, 14);

    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);
    for (qsizetype i = 0; i < bands_.size(); ++i) {
        const bool last = i == bands_.size() - 1;
        const double x = last ? kLastBand : kFirstBand + kBandStep * static_cast<double>(i);
        p.setPen(QPen(ink, 1));
        p.setBrush(bands_[i].colour);
        p.drawRect(QRectF(x - kBandWidth / 2, kBodyTop, kBandWidth, kBodyBottom - kBodyTop));
        p.drawText(QRectF(x - kBandStep / 2, kBodyBottom + 8, kBandStep, 40), Qt::AlignHCenter | Qt::AlignTop,
                   bands_[i].name);
    }
}

}  // namespace tx
