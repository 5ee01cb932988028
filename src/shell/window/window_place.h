#pragma once
// Where the main window opens: the stored place (its frame's top-left corner, as it was read
// at close) when that lies on a screen. A window manager frames the window only after it is
// shown, and until then Qt cannot tell the frame from the client area, so the place is put
// again once the frame is known: the window reopens exactly where it was closed.
#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

namespace tx {

// `stored` when the window there would show on an available screen, else `designPlace`.
QPoint placeOnAScreen(QPoint stored, QSize size, QPoint designPlace);

class WindowPlaceKeeper : public QObject {
public:
    explicit WindowPlaceKeeper(QWidget* window);

    // Moves the window's frame to `place` now, and again once the window is shown and framed.
    void place(QPoint framePlace);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QWidget* window_;
    QPoint place_;
    bool pending_ = false;
    QBasicTimer timer_;
    int checks_ = 0;
};

}  // namespace tx
