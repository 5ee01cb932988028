#include "widgets/schematic_view.h"

#include <QEvent>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace tx {
namespace {

struct Drawing {
    QByteArray svg;
    QSize size;
};

// Each resource is read and measured once: frames are built anew every time they open, and
// parsing a drawing costs more than building the rest of a small frame.
const Drawing& drawing(const QString& resource) {
    static QHash<QString, Drawing> drawings;
    const auto found = drawings.constFind(resource);
    if (found != drawings.constEnd()) return *found;
    Drawing d;
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly)) d.svg = file.readAll();
    d.size = QSvgRenderer(d.svg).defaultSize();
    return *drawings.insert(resource, d);
}

}  // namespace

QByteArray inPaletteColours(const QByteArray& svg, const QPalette& palette) {
    const QByteArray ink = palette.color(QPalette::Text).name().toLatin1();
    const QByteArray paper = palette.color(QPalette::Base).name().toLatin1();
    QByteArray out = svg;
    out.replace("#000000", ink).replace("#ffffff", paper);
    // Text and shapes without a fill of their own inherit the root's.
    const qsizetype root = out.indexOf("<svg");
    const qsizetype rootEnd = out.indexOf('>', root);
    if (root >= 0 && rootEnd > root && !out.mid(root, rootEnd - root).contains(" fill="))
        out.insert(root + 4, " fill=\"" + ink + '"');
    return out;
}

SchematicView::SchematicView(const QString& svgResource, QWidget* parent)
    : QWidget(parent),
      resource_(svgResource),
      svg_(drawing(svgResource).svg),
      drawingSize_(drawing(svgResource).size) {}

QSize SchematicView::sizeHint() const { return drawingSize_; }

void SchematicView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) update();
    QWidget::changeEvent(event);
}

// The picture is rendered once for each size and pair of colours and kept in the pixmap
// cache, so a frame that opens again (or repaints) draws a pixmap instead of the SVG.
void SchematicView::paintEvent(QPaintEvent*) {
    const QPalette& colours = palette();
    const qreal ratio = devicePixelRatioF();
    const QString key = QString("schematic:%1:%2:%3:%4x%5@%6")
                            .arg(resource_, colours.color(QPalette::Text).name(), colours.color(QPalette::Base).name())
                            .arg(width())
                            .arg(height())
                            .arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QSizeF fitted = drawingSize_;
        fitted.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
        const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        QSvgRenderer(inPaletteColours(svg_, colours)).render(&painter, target);
        painter.end();
        QPixmapCache::insert(key, picture);
    }
    QPainter(this).drawPixmap(0, 0, picture);
}

}  // namespace tx
