#include "calculators/kit/bindings.h"

#include "shell/services/guard.h"
#include "widgets/radio_group.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>

#include <vector>

namespace tx {
namespace {

// Runs a handler when its control loses the keyboard focus (the control's exit event).
//
// One exit check at a time: a failing check shows its message and hands the focus back to its
// control, which is the exit of whatever control had it. That control's check waits until the
// running check has passed, else two failing checks would hand the focus back and forth
// without end.
class ExitFilter final : public QObject {
public:
    ExitFilter(QWidget* control, std::function<void()> handler) : QObject(control), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* control = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn) classesOnFocus_ = classChain(control);
        // Switching to another window or opening a popup is not an exit: the focus stays put.
        // Nor is the loss of focus while the frame is being destroyed: its handlers may no
        // longer run. A destructor that has begun shows as a class that is no longer the one
        // the control and its parents had when the focus came in.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool leftTheWindow = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            if (!leftTheWindow && classChain(control) == classesOnFocus_) check(control);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static std::vector<const QMetaObject*> classChain(const QWidget* control) {
        std::vector<const QMetaObject*> chain;
        for (const QWidget* w = control; w; w = w->parentWidget()) chain.push_back(w->metaObject());
        return chain;
    }

    void check(QWidget* control) {
        static bool running = false;
        static QList<QPointer<ExitFilter>> waiting;
        if (running) {
            if (!waiting.contains(this)) waiting << this;
            return;
        }
        running = true;
        guarded(handler_);
        running = false;
        // A check that handed the focus back has failed; the waiting ones wait on for it. Each
        // passing check starts the next waiting one, unless that control has the focus again
        // (its own exit comes later).
        if (QApplication::focusWidget() == control) return;
        while (!waiting.isEmpty()) {
            const QPointer<ExitFilter> next = waiting.takeFirst();
            auto* nextControl = next ? static_cast<QWidget*>(next->parent()) : nullptr;
            if (nextControl && QApplication::focusWidget() != nextControl) return next->check(nextControl);
        }
    }

    std::function<void()> handler_;
    std::vector<const QMetaObject*> classesOnFocus_;
};

}  // namespace

void onClick(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button, [handler = std::move(handler)] { guarded(handler); });
}

void onExit(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new ExitFilter(control, std::move(handler)));
}

void onSelect(QComboBox* combo, std::function<void()> handler) {
    QObject::connect(combo, &QComboBox::activated, combo, [handler = std::move(handler)] { guarded(handler); });
}

void onChange(QLineEdit* edit, std::function<void()> handler) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [handler = std::move(handler)] { guarded(handler); });
}

void onRadio(QGroupBox* group, std::function<void()> handler) {
    QObject::connect(buttonsOf(group), &QButtonGroup::idClicked, group,
                     [handler = std::move(handler)] { guarded(handler); });
}

void onSlide(QAbstractSlider* slider, std::function<void()> handler) {
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider,
                     [handler = std::move(handler)] { guarded(handler); });
}

}  // namespace tx
