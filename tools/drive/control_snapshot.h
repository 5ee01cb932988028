#pragma once
// Describes the named controls under a widget as JSON: class, text, visibility, state, and
// for the controls of a hosted calculator frame where they are drawn.
#include <QJsonObject>
#include <QRect>

class QWidget;

namespace tx {

// A calculator frame and the panel that shows it (a frame hosted on its own is its own panel).
struct HostedFrame {
    const QWidget* frame = nullptr;
    const QWidget* panel = nullptr;
};

// Each control of `hosted.frame` also gets "geometry": {x, y, width, height} in the frame's
// coordinates and "fullyVisible": shown whole in the panel.
QJsonObject snapshotControls(QWidget* root, HostedFrame hosted = {});

// The control's rectangle in the frame's coordinates.
QRect rectInFrame(const QWidget* control, const QWidget* frame);

// The part of the control that is drawn, in its own coordinates: its rectangle as cut by each
// ancestor's rectangle up to the window (by the panel's contents rectangle at the panel).
// Empty when the control is hidden.
QRect drawnPart(const QWidget* control, const QWidget* panel);

// Shown, and no part of it cut off by the panel or by any widget it sits in.
bool fullyVisible(const QWidget* control, const QWidget* panel);

}  // namespace tx
