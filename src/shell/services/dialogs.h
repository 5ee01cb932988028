#pragma once
// Every message, question and error the program shows goes through one Dialogs service,
// so tests and tellurix-drive can record the texts and answer without blocking.
#include <QFlags>
#include <QString>

#include <memory>

class QWidget;

namespace tx {

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

enum class MsgDlgButton { OK = 0x1, Yes = 0x2, No = 0x4, Cancel = 0x8 };
Q_DECLARE_FLAGS(MsgDlgButtons, MsgDlgButton)

// Modal results, numbered as the desktop program numbers them.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Plain message box: application title as caption, OK button, no icon, centred on the screen.
    virtual void showMessage(const QString& text) = 0;
    // Message dialog with an icon and caption from its type; centred over `form` when given.
    virtual int messageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, QWidget* form) = 0;
    // Input query: returns false when cancelled; `value` holds the initial and the typed text.
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    // The application's standard error box.
    virtual void showError(const QString& text) = 0;
    // File chooser for saving: returns false when cancelled; `path` holds the suggested and
    // the chosen file. `filter` names the file types, as "PDF files (*.pdf)".
    virtual bool saveFileName(const QString& caption, const QString& filter, QString& path) = 0;
    // File chooser for opening an existing file, likewise.
    virtual bool openFileName(const QString& caption, const QString& filter, QString& path) = 0;
};

Dialogs& dialogs();
// Replaces the service (tests install a scripted one); returns the previous one.
std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> replacement);

// Shorthands with the names the calculators use.
void ShowMessage(const QString& text);
// The fourth argument is ignored, as in the desktop program (callers pass 0).
int CenteredMessageDlg(QWidget* form, const QString& message, MsgDlgType type, int ignored, MsgDlgButtons buttons);

}  // namespace tx

Q_DECLARE_OPERATORS_FOR_FLAGS(tx::MsgDlgButtons)
