#pragma once
// A side view of a single-layer air-wound coil: its turns drawn to scale from the mean
// diameter, the winding length and the number of turns, with the diameter and the length
// named, in the palette's text colour on its base colour.
#include <QWidget>

namespace tx {

class CoilDrawing : public QWidget {
    Q_OBJECT
public:
    explicit CoilDrawing(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {260, 150}; }

    // Draws the coil anew; values that cannot be drawn (not finite or not positive) keep the
    // previous coil.
    void setCoil(double meanDiameter, double length, double turns, double wire);

    double turnsDrawn() const;  // at most kMostTurns: more would blur into a solid block

    static constexpr int kMostTurns = 60;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double diameter_ = 25, length_ = 20, turns_ = 10, wire_ = 1;
};

}  // namespace tx
