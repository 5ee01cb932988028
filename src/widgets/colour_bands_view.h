#pragma once
// A leaded resistor with its colour bands, each band's colour name written under it; the last
// band (the tolerance) stands apart from the others.
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace tx {

struct ColourBand {
    QColor colour;
    QString name;  // "Yellow"
};

class ColourBandsView : public QWidget {
    Q_OBJECT
public:
    explicit ColourBandsView(QWidget* parent = nullptr);

    // No bands: the resistor's body alone.
    void setBands(QList<ColourBand> bands);
    const QList<ColourBand>& bands() const { return bands_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<ColourBand> bands_;
};

}  // namespace tx
