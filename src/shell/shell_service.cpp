#include "shell/shell_service.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace tx {
namespace {

class DesktopShell final : public Shell {
public:
    void open(const QString& fileOrAddress) override {
        const bool isFile = QFileInfo::exists(fileOrAddress);
        QDesktopServices::openUrl(isFile ? QUrl::fromLocalFile(fileOrAddress) : QUrl(fileOrAddress));
    }
    void print(QTextDocument& document) override {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        if (dialog.exec() == QDialog::Accepted) document.print(&printer);
    }
};

std::unique_ptr<Shell>& current() {
    static std::unique_ptr<Shell> service = std::make_unique<DesktopShell>();
    return service;
}

}  // namespace

Shell& shell() { return *current(); }

std::unique_ptr<Shell> installShell(std::unique_ptr<Shell> replacement) {
    std::swap(current(), replacement);
    return replacement;
}

}  // namespace tx
