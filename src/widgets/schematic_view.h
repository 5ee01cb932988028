#pragma once
// A schematic picture drawn from an SVG resource, scaled to fit and crisp at any DPI.
#include <QWidget>

class QSvgRenderer;

namespace tx {

class SchematicView : public QWidget {
    Q_OBJECT
public:
    SchematicView(const QString& svgResource, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
};

}  // namespace tx
