#include "shell/services/shell_service.h"

#include "core/system/atomic_file.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include <stdexcept>
#include <string_view>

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
        if (dialog.exec() != QDialog::Accepted) return;
        try {
            job.render(printer);
        } catch (const PrintCancelled&) {
            printer.abort();
        }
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
    // Rendered whole in memory, then written through the atomic writer: a failure partway
    // leaves the old document (or none), never a torn one, and a symbolic link is replaced.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    try {
        QPdfWriter writer(&pdf);
        writer.setTitle(job.title);
        writer.setCreator("Tellurix");
        writer.setPageOrientation(job.orientation);
        job.render(writer);
    } catch (const PrintCancelled&) {
        return;
    }
    const QByteArray& bytes = pdf.data();
    try {
        writeFileAtomically(QFile::encodeName(pdfPath).toStdString(),
                            std::string_view(bytes.constData(), bytes.size()));
    } catch (const AtomicWriteError& e) {
        throw std::runtime_error(
            QString("Cannot print to %1: %2").arg(QDir::toNativeSeparators(pdfPath), e.what()).toStdString());
    }
}

}  // namespace tx
