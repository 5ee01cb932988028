// Printing into a PDF file: the document's title and page orientation reach the file, a file
// that cannot be written is reported with its path and the system's reason, a long report
// flows over pages, and a cancelled job writes nothing.
#include "shell/services/paged_text.h"
#include "shell/services/shell_service.h"
#include "shell/window/calculator_print.h"
#include "shell/window/calculator_report.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <QDir>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tx {
namespace {

QString pdfInfo(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

void writeEarlierReport(QFile& file) {
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the earlier report");
    file.close();
}

PrintJob twoPageJob(QPageLayout::Orientation orientation) {
    return {"Test Report - Ostrella", orientation, [](QPagedPaintDevice& device) {
                QPainter painter(&device);
                painter.drawText(QPointF(100, 100), "alpha page");
                device.newPage();
                painter.drawText(QPointF(100, 100), "omega page");
            }};
}

TEST(PrintToPdf, KeepsTitleOrientationAndPages) {
    QTemporaryDir dir;
    for (const auto orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
        const QString pdf = dir.filePath("out.pdf");
        PdfPrintShell printer(pdf);
        printer.print(twoPageJob(orientation));
        const QString info = pdfInfo(pdf);
        EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Test Report - Ostrella\\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
        // A4: 595 x 842 points, wider than high when landscape.
        const QString size = orientation == QPageLayout::Landscape ? "842 x 595" : "595 x 842";
        EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+" + QRegularExpression::escape(size))))
            << info.toStdString();
        const QString text = pdfText(pdf);
        EXPECT_LT(text.indexOf("alpha page"), text.indexOf("omega page"));
        EXPECT_GE(text.indexOf("alpha page"), 0);
    }
}

TEST(PrintToPdf, UnwritableFileNamesPathAndReason) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("missing folder/out.pdf");
    try {
        printToPdf(twoPageJob(QPageLayout::Portrait), pdf);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(pdf))) << error.what();
        EXPECT_TRUE(message.contains("No such file or directory")) << error.what();
    }
}

TEST(PrintToPdf, FailedRenderKeepsTheOldDocument) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    QFile old(pdf);
    writeEarlierReport(old);
    const PrintJob failing{"Broken", QPageLayout::Portrait, [](QPagedPaintDevice& device) {
                               QPainter painter(&device);
                               painter.drawText(QPointF(100, 100), "half a page");
                               throw std::runtime_error("render failed");
                           }};
    EXPECT_THROW(printToPdf(failing, pdf), std::runtime_error);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the earlier report");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.pdf"});
}

// A report longer than a page flows over pages, every line once and in order.
TEST(CalculatorPrint, ALongReportFlowsOverPagesInOrder) {
    QTemporaryDir dir;
    QWidget frame;
    frame.resize(600, 800);
    QStringList table;
    for (int i = 1; i <= 300; ++i) table << QString("line %1").arg(i, 4, 10, QChar('0'));
    const CalculatorReport report{"Long Report", {{"Lower Band Edge (Mhz)", "1"}}, {{"Table", table.join('\n')}}};
    const QString pdf = dir.filePath("long.pdf");
    printToPdf(calculatorPrintJob(&frame, report), pdf);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(pdfInfo(pdf).contains(QRegularExpression("Pages:\\s+([4-9]|\\d\\d)\\n"))) << pdfInfo(pdf).toStdString();
    qsizetype at = text.indexOf("Lower Band Edge (Mhz)");
    EXPECT_GE(at, 0);
    for (const QString& line : table) {
        const qsizetype next = text.indexOf(line, at);
        ASSERT_GT(next, at) << line.toStdString();
        EXPECT_EQ(text.indexOf(line, next + 1), -1) << line.toStdString();
        at = next;
    }
}

// A job the user cancels writes nothing and reports no error; an earlier file stays.
TEST(CalculatorPrint, CancelWritesNothing) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    QFile old(pdf);
    writeEarlierReport(old);
    std::vector<PagedRow> rows(400000, PagedRow{"caption", "value"});
    QTimer canceller;
    bool cancelled = false;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->isVisible()) {
                progress->cancel();
                cancelled = true;
            }
    });
    canceller.start(50);
    const PrintJob job{"Long", QPageLayout::Portrait, [&](QPagedPaintDevice& device) {
                           QPainter painter(&device);
                           paintRows(painter, device, rows, QFont(), "Long");
                       }};
    EXPECT_NO_THROW(printToPdf(job, pdf));
    EXPECT_TRUE(cancelled);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the earlier report");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
}

TEST(RecordingShell, RecordsTitleAndOrientation) {
    RecordingShell recorder;
    recorder.print(twoPageJob(QPageLayout::Landscape));
    ASSERT_EQ(recorder.printed.size(), 1);
    EXPECT_EQ(recorder.printed[0].title, "Test Report - Ostrella");
    EXPECT_EQ(recorder.printed[0].orientation, QPageLayout::Landscape);
}

}  // namespace
}  // namespace tx
