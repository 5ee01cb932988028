#include "shell/services/scripted_dialogs.h"

namespace tx {
namespace {
QString kindOf(MsgDlgType type) {
    switch (type) {
        case MsgDlgType::Warning:
            return "warning";
        case MsgDlgType::Error:
            return "error";
        case MsgDlgType::Information:
            return "information";
        case MsgDlgType::Confirmation:
            return "confirmation";
        case MsgDlgType::Custom:
            break;
    }
    return "message";
}
}  // namespace

void ScriptedDialogs::showMessage(const QString& text) { messages_.push_back({"message", text}); }

int ScriptedDialogs::messageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, QWidget*) {
    messages_.push_back({kindOf(type), text});
    if (!replies_.empty()) {
        const int reply = replies_.front();
        replies_.pop_front();
        return reply;
    }
    if (buttons.testFlag(MsgDlgButton::OK)) return mrOk;
    return buttons.testFlag(MsgDlgButton::No) ? mrNo : mrCancel;
}

bool ScriptedDialogs::nextAnswer(QString& value) {
    if (answers_.empty()) return false;
    const auto answer = answers_.front();
    answers_.pop_front();
    if (!answer) return false;
    value = *answer;
    return true;
}

bool ScriptedDialogs::inputQuery(const QString&, const QString& prompt, QString& value) {
    messages_.push_back({"input", prompt});
    return nextAnswer(value);
}

bool ScriptedDialogs::saveFileName(const QString& caption, const QString&, QString& path) {
    messages_.push_back({"save", caption});
    return nextAnswer(path);
}

bool ScriptedDialogs::openFileName(const QString& caption, const QString&, QString& path) {
    messages_.push_back({"open", caption});
    return nextAnswer(path);
}

void ScriptedDialogs::showError(const QString& text) { messages_.push_back({"error", text}); }

ScopedScriptedDialogs::ScopedScriptedDialogs() {
    auto owned = std::make_unique<ScriptedDialogs>();
    scripted_ = owned.get();
    previous_ = installDialogs(std::move(owned));
}

ScopedScriptedDialogs::~ScopedScriptedDialogs() { installDialogs(std::move(previous_)); }

}  // namespace tx
