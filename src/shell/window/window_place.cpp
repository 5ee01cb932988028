#include "shell/window/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>

#include <algorithm>

namespace tx {
namespace {

// A stored place as far as any desktop reaches: beyond it a value is no place, and clamping
// keeps the window geometry's arithmetic within int.
constexpr int kFarthestPlace = 1 << 20;
// How often and how long after showing the window the frame is looked for: a window manager
// frames a new window within a few event-loop turns, a busy machine's within seconds; without
// one there is no frame to wait for.
constexpr int kCheckMilliseconds = 25;
constexpr int kChecks = 400;

}  // namespace

QPoint placeOnAScreen(QPoint stored, QSize size, QPoint designPlace) {
    stored = {std::clamp(stored.x(), -kFarthestPlace, kFarthestPlace),
              std::clamp(stored.y(), -kFarthestPlace, kFarthestPlace)};
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(QRect(stored, size))) return stored;
    return designPlace;
}

WindowPlaceKeeper::WindowPlaceKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void WindowPlaceKeeper::place(QPoint framePlace) {
    place_ = framePlace;
    pending_ = true;
    window_->move(framePlace);
}

bool WindowPlaceKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show && pending_) {
        checks_ = 0;
        timer_.start(kCheckMilliseconds, this);
    }
    return false;
}

void WindowPlaceKeeper::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) return QObject::timerEvent(event);
    const bool framed = window_->frameGeometry() != window_->geometry();
    if (!framed && ++checks_ < kChecks) return;
    timer_.stop();
    pending_ = false;
    if (framed && window_->frameGeometry().topLeft() != place_) window_->move(place_);
}

}  // namespace tx
