#include "calculators/kit/ltspice_export_button.h"

#include "shell/services/app_state.h"
#include "shell/services/dialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QMouseEvent>

namespace tx {
namespace {

QString missingFolderTip() {
    return "Export needs the LTspice folder " + QDir::toNativeSeparators(app().paths.ltspiceFolder) +
           ", which does not exist: click to create it";
}

// A disabled button gets no clicks, but its event filter still sees the mouse.
class FolderOffer final : public QObject {
public:
    FolderOffer(QAbstractButton* button) : QObject(button), button_(button), ownTip_(button->toolTip()) {
        button->setEnabled(false);
        button->setToolTip(missingFolderTip());
        button->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool click = event->type() == QEvent::MouseButtonRelease &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                           button_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (click && !button_->isEnabled()) offer();
        return false;
    }

    void offer() {
        const QString folder = QDir::toNativeSeparators(app().paths.ltspiceFolder);
        if (!app().paths.ltspiceFolderExists &&
            CenteredMessageDlg(button_->window(), "The LTspice folder " + folder + " does not exist. Create it now?",
                               MsgDlgType::Confirmation, 0, MsgDlgButton::Yes | MsgDlgButton::No) != mrYes)
            return;
        if (!app().paths.ltspiceFolderExists && !QDir().mkpath(app().paths.ltspiceFolder)) {
            dialogs().showError("The LTspice folder " + folder + " could not be created");
            return;
        }
        app().paths.ltspiceFolderExists = true;
        button_->setToolTip(ownTip_);
        button_->setEnabled(true);
        deleteLater();
    }

    QAbstractButton* button_;
    QString ownTip_;
};

}  // namespace

void watchLtspiceFolder(QAbstractButton* exportButton) {
    if (app().paths.ltspiceFolderExists) {
        exportButton->setEnabled(true);
        return;
    }
    new FolderOffer(exportButton);
}

}  // namespace tx
