#include "shell/services/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace tx {
namespace {

QString captionFor(MsgDlgType type) {
    switch (type) {
        case MsgDlgType::Warning:
            return "Warning";
        case MsgDlgType::Error:
            return "Error";
        case MsgDlgType::Information:
            return "Information";
        case MsgDlgType::Confirmation:
            return "Confirm";
        case MsgDlgType::Custom:
            break;
    }
    return QApplication::applicationName();
}

QMessageBox::Icon iconFor(MsgDlgType type) {
    switch (type) {
        case MsgDlgType::Warning:
            return QMessageBox::Warning;
        case MsgDlgType::Error:
            return QMessageBox::Critical;
        case MsgDlgType::Information:
            return QMessageBox::Information;
        case MsgDlgType::Confirmation:
            return QMessageBox::Question;
        case MsgDlgType::Custom:
            break;
    }
    return QMessageBox::NoIcon;
}

// Messages often carry outside text (paths, typed values, database fields): never rich text.
void showPlain(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }

void centreOnScreen(QWidget& dialog) {
    dialog.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
}

}  // namespace

void QtDialogs::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    showPlain(box);
    centreOnScreen(box);
    box.exec();
}

int QtDialogs::messageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, QWidget* form) {
    QMessageBox box(iconFor(type), captionFor(type), text);
    showPlain(box);
    struct Choice {
        MsgDlgButton button;
        QMessageBox::StandardButton standard;
        int result;
    };
    const Choice choices[] = {{MsgDlgButton::Yes, QMessageBox::Yes, mrYes},
                              {MsgDlgButton::No, QMessageBox::No, mrNo},
                              {MsgDlgButton::OK, QMessageBox::Ok, mrOk},
                              {MsgDlgButton::Cancel, QMessageBox::Cancel, mrCancel}};
    for (const Choice& c : choices)
        if (buttons.testFlag(c.button)) box.addButton(c.standard);
    box.adjustSize();
    if (form) {
        // Integer division truncates toward zero, as the desktop program centres it.
        const QRect f = form->frameGeometry();
        box.move(f.left() + (f.width() - box.width()) / 2, f.top() + (f.height() - box.height()) / 2);
    }
    box.exec();
    const auto* clicked = box.clickedButton();
    for (const Choice& c : choices)
        if (clicked && clicked == box.button(c.standard)) return c.result;
    return mrCancel;
}

bool QtDialogs::inputQuery(const QString& caption, const QString& prompt, QString& value) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok) value = text;
    return ok;
}

bool QtDialogs::saveFileName(const QString& caption, const QString& filter, QString& path) {
    const QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, path, filter);
    if (chosen.isEmpty()) return false;
    path = chosen;
    return true;
}

bool QtDialogs::openFileName(const QString& caption, const QString& filter, QString& path) {
    const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, path, filter);
    if (chosen.isEmpty()) return false;
    path = chosen;
    return true;
}

void QtDialogs::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
    showPlain(box);
    centreOnScreen(box);
    box.exec();
}

}  // namespace tx
