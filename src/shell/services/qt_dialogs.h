#pragma once
// The real dialogs: Qt message boxes and the input dialog.
#include "shell/services/dialogs.h"

namespace tx {

class QtDialogs final : public Dialogs {
public:
    void showMessage(const QString& text) override;
    int messageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, QWidget* form) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    void showError(const QString& text) override;
    bool saveFileName(const QString& caption, const QString& filter, QString& path) override;
    bool openFileName(const QString& caption, const QString& filter, QString& path) override;
};

}  // namespace tx
