#pragma once
// A leaded resistor with its colour bands, each band's colour name written under it; the last
// band (the tolerance) stands apart from the others.
#include "widgets/scaled_drawing.h"

#include <QColor>
#include <QList>
#include <QString>

namespace tx {

struct ColourBand {
    QColor colour;
    QString name;  // "Yellow"
};

class ColourBandsView : public ScaledDrawing {
    Q_OBJECT
public:
    explicit ColourBandsView(QWidget* parent = nullptr);

    // No bands: the resistor's body alone.
    void setBands(QList<ColourBand> bands);
    const QList<ColourBand>& bands() const { return bands_; }

protected:
    void draw(QPainter& p) override;

private:
    QList<ColourBand> bands_;
};

}  // namespace tx
