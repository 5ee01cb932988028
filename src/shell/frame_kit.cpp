#include "shell/frame_kit.h"

#include "core/numbers/numbers.h"
#include "shell/dialogs.h"
#include "shell/guard.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLineEdit>

#include <vector>

namespace tx {
namespace {

// Runs a handler when its control loses the keyboard focus (the control's exit event).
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
            if (!leftTheWindow && classChain(control) == classesOnFocus_) guarded(handler_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static std::vector<const QMetaObject*> classChain(const QWidget* control) {
        std::vector<const QMetaObject*> chain;
        for (const QWidget* w = control; w; w = w->parentWidget()) chain.push_back(w->metaObject());
        return chain;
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

namespace {

// Shows the message and focuses the edit when its text did not parse.
template <typename Number>
bool acceptOrReport(const std::optional<Number>& parsed, QLineEdit* edit, Number& value, const QString& message) {
    if (parsed) {
        value = *parsed;
        return true;
    }
    ShowMessage(message);
    edit->setFocus();
    return false;
}

}  // namespace

bool readNumber(QLineEdit* edit, double& value, const QString& message) {
    return acceptOrReport(parseDouble(edit->text().toStdString()), edit, value, message);
}

bool readExtended(QLineEdit* edit, long double& value, const QString& message) {
    return acceptOrReport(parseExtended(edit->text().toStdString()), edit, value, message);
}

bool ValidateNumber(const QString& text, long double& value, const QString& name) {
    if (const auto parsed = parseExtended(text.toStdString())) {
        value = *parsed;
        return true;
    }
    ShowMessage("The value entered for " + name + " is not a numerical value. Try again");
    return false;
}

}  // namespace tx
