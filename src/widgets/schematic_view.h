#pragma once
// A schematic picture drawn from an SVG resource, scaled to fit and crisp at any DPI, in the
// colours of its palette: drawings use exactly #000000 for lines and text (also the default
// fill) and #ffffff for paper; the view draws them in the text and edit-background colours, so
// a picture reads on the light and the dark look alike.
#include <QByteArray>
#include <QSize>
#include <QWidget>

class QPalette;

namespace tx {

// The drawing with its ink and paper in the palette's text and base colours.
QByteArray inPaletteColours(const QByteArray& svg, const QPalette& palette);

class SchematicView : public QWidget {
    Q_OBJECT
public:
    SchematicView(const QString& svgResource, QWidget* parent = nullptr);
    QSize sizeHint() const override;

    // The drawing as delivered (black on white), as a printed page shows it.
    const QByteArray& svg() const { return svg_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString resource_;
    QByteArray svg_;
    QSize drawingSize_;
};

}  // namespace tx
