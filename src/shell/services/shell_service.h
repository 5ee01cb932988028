#pragma once
// Requests to the desktop: open a file or an address with its default program, print a
// document. Tests install a recording implementation, or one that prints into a PDF file.
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace tx {

// One document to print: its name (the printer's document name, a PDF's title), the page
// orientation, and a painter of every page onto the device (it calls newPage() between pages).
struct PrintJob {
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::function<void(QPagedPaintDevice&)> render;
};

// Thrown by a job's painter when the user cancels it: the printer drops the job, a PDF file is
// not written, and no error is shown.
class PrintCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Printing cancelled"; }
};

class Shell {
public:
    virtual ~Shell() = default;
    virtual void open(const QString& fileOrAddress) = 0;
    virtual void print(const PrintJob& job) = 0;
};

Shell& shell();
std::unique_ptr<Shell> installShell(std::unique_ptr<Shell> replacement);

// Renders the job into a PDF file with the job's title and orientation; a cancelled job writes
// nothing. Throws
// std::runtime_error naming the path and the system's reason when the file cannot be written.
void printToPdf(const PrintJob& job, const QString& pdfPath);

// Records every request instead of acting on it.
class RecordingShell final : public Shell {
public:
    struct PrintRecord {
        QString title;
        QPageLayout::Orientation orientation;
    };
    void open(const QString& fileOrAddress) override { opened << fileOrAddress; }
    void print(const PrintJob& job) override { printed.append({job.title, job.orientation}); }
    QStringList opened;
    QList<PrintRecord> printed;
};

// Prints every job into one PDF file (each print replaces it) and records open requests.
class PdfPrintShell final : public Shell {
public:
    explicit PdfPrintShell(QString pdfPath) : pdfPath_(std::move(pdfPath)) {}
    void open(const QString& fileOrAddress) override { opened << fileOrAddress; }
    void print(const PrintJob& job) override { printToPdf(job, pdfPath_); }
    QStringList opened;

private:
    QString pdfPath_;
};

}  // namespace tx
