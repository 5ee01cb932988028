#include "shell/services/dialogs.h"

#include "shell/services/qt_dialogs.h"

namespace tx {
namespace {
std::unique_ptr<Dialogs>& current() {
    static std::unique_ptr<Dialogs> service = std::make_unique<QtDialogs>();
    return service;
}
}  // namespace

Dialogs& dialogs() { return *current(); }

std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> replacement) {
    std::swap(current(), replacement);
    return replacement;
}

void ShowMessage(const QString& text) { dialogs().showMessage(text); }

int CenteredMessageDlg(QWidget* form, const QString& message, MsgDlgType type, int /*ignored*/, MsgDlgButtons buttons) {
    return dialogs().messageDlg(message, type, buttons, form);
}

}  // namespace tx
