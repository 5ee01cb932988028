#include "shell/frame_kit.h"

#include "core/numbers.h"
#include "shell/dialogs.h"
#include "shell/guard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>

namespace tx {
namespace {

// Runs a handler when its control loses the keyboard focus (the control's exit event).
class ExitFilter final : public QObject {
public:
    ExitFilter(QWidget* control, std::function<void()> handler) : QObject(control), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) guarded(handler_);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

}  // namespace

void onClick(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button, [handler = std::move(handler)] { guarded(handler); });
}

void onExit(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new ExitFilter(control, std::move(handler)));
}

bool readNumber(QLineEdit* edit, double& value, const QString& message) {
    if (const auto parsed = parseDouble(edit->text().toStdString())) {
        value = *parsed;
        return true;
    }
    ShowMessage(message);
    edit->setFocus();
    return false;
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
