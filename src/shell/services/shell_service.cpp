#include "shell/services/shell_service.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QUrl>

#include <stdexcept>

namespace tx {
namespace {

class DesktopShell final : public Shell {
public:
    void open(const QString& fileOrAddress) override {
        const bool isFile = QFileInfo::exists(fileOrAddress);
        QDesktopServices::openUrl(isFile ? QUrl::fromLocalFile(fileOrAddress) : QUrl(fileOrAddress));
    }
    void print(const PrintJob& job) override {
        QPrinter printer;
        printer.setPageOrientation(job.orientation);
        printer.setDocName(job.title);
        QPrintDialog dialog(&printer);
        if (dialog.exec() == QDialog::Accepted) job.render(printer);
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

void printToPdf(const PrintJob& job, const QString& pdfPath) {
    // A save file, so a failure partway leaves the old document (or none), never a torn one.
    QSaveFile file(pdfPath);
    const auto fail = [&] {
        return std::runtime_error(
            QString("Cannot print to %1: %2").arg(QDir::toNativeSeparators(pdfPath), file.errorString()).toStdString());
    };
    if (!file.open(QIODevice::WriteOnly)) throw fail();
    {
        QPdfWriter writer(&file);
        writer.setTitle(job.title);
        writer.setCreator("Tellurix");
        writer.setPageOrientation(job.orientation);
        job.render(writer);
    }
    if (!file.commit()) throw fail();
}

}  // namespace tx
