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

    // The coil drawn now.
    double meanDiameter() const { return diameter_; }
    double length() const { return length_; }
    double turns() const { return turns_; }

    static constexpr int kMostTurns = 60;  // drawn at most: more would blur into a solid block

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double diameter_ = 25e-3, length_ = 20e-3, turns_ = 10, wire_ = 1e-3;
};

}  // namespace tx
