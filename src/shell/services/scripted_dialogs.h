#pragma once
// A Dialogs service that never blocks: it records every text shown and answers from
// queues filled by the test or the drive script.
#include "shell/services/dialogs.h"

#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace tx {

struct RecordedMessage {
    QString kind;  // "message", "information", "warning", "error", "confirmation", "input", "save", "open"
    QString text;
};

class ScriptedDialogs final : public Dialogs {
public:
    void showMessage(const QString& text) override;
    int messageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, QWidget* form) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    void showError(const QString& text) override;
    bool saveFileName(const QString& caption, const QString& filter, QString& path) override;
    bool openFileName(const QString& caption, const QString& filter, QString& path) override;

    // Next input query's or file chooser's answer; std::nullopt cancels it. Unanswered
    // queries are cancelled.
    void queueAnswer(std::optional<QString> answer) { answers_.push_back(std::move(answer)); }
    // Next message dialog's button (mrYes, mrNo, mrOk, mrCancel). Unanswered dialogs
    // return OK when offered, otherwise No or Cancel, so nothing is started by default.
    void queueReply(int modalResult) { replies_.push_back(modalResult); }

    const std::vector<RecordedMessage>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    bool nextAnswer(QString& value);

    std::vector<RecordedMessage> messages_;
    std::deque<std::optional<QString>> answers_;
    std::deque<int> replies_;
};

// Installs a fresh ScriptedDialogs for the lifetime of the object (tests).
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScriptedDialogs& operator*() { return *scripted_; }
    ScriptedDialogs* operator->() { return scripted_; }
    const ScriptedDialogs* operator->() const { return scripted_; }

private:
    ScriptedDialogs* scripted_;
    std::unique_ptr<Dialogs> previous_;
};

}  // namespace tx
