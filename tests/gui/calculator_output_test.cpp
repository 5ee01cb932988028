// Copy, print and PDF of the hosted calculator: the copied text of worked examples, a filter
// printed into a one-page PDF whose text holds its inputs and results, and an unwritable
// place that leaves nothing behind.
#include "calculators/catalogue.h"
#include "gui/desktop_window_fixture.h"
#include "shell/services/shell_service.h"
#include "shell/window/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tx {
namespace {

class CalculatorOutput : public test::DesktopWindowTest {
protected:
    // Hosts the calculator, fills the edits and clicks the button, as a user would.
    static void workExample(TMainForm& window, const QString& calculator,
                            const QList<std::pair<QString, QString>>& values, const QString& button) {
        if (!calculator.isEmpty()) window.selectCalculator(calculator);
        for (const auto& [name, text] : values) window.currentFrame()->findChild<QLineEdit*>(name)->setText(text);
        QTest::mouseClick(window.currentFrame()->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    static void trigger(TMainForm& window, const char* action) { window.findChild<QAction*>(action)->trigger(); }
};

TEST_F(CalculatorOutput, CopiesTheTitleInputsAndResultsOfWorkedExamples) {
    struct Case {
        const char* calculator;
        QList<std::pair<QString, QString>> values;
        const char* button;
        const char* text;
    };
    const Case cases[] = {
        {"L Network",
         {{"edln_r1", "50"}, {"edln_r2", "200"}, {"edln_freq", "7"}},
         "btnln_compute",
         "L Network\n"
         "R1, input Z in ohms 50 Ω\n"
         "R2, output Z in ohms 200 Ω\n"
         "Frequency (Mhz) 7 MHz\n"
         "Inductive Reactance (XL): 86.60 ohms\n"
         "Capacitive reactance (XC1): 115.47 ohms\n"
         "L: 1.97 uh\n"
         "C1: 196.90 pf\n"},
        {"Opamps",
         {{"edRin_ninv", "10"}, {"edrf_ninv", "100"}, {"edVin_ninv", "0.5"}},
         "btnNinv",
         "Opamps\n"
         "Input Resistor (Rin) 10 Ohms\n"
         "Feedback Resistor (Rf) 100 Ohms\n"
         "Input Voltage: 0.5 V\n"
         "Output Voltage: 5.500 V\n"
         "Circuit Gain: 11.000\n"},
    };
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    for (const Case& c : cases) {
        workExample(window, c.calculator, c.values, c.button);
        trigger(window, "CopyResults1");
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        EXPECT_EQ(copied->text().toStdString(), c.text) << c.calculator;
        EXPECT_TRUE(copied->html().startsWith(QString("<h3>") + c.calculator + "</h3><table")) << c.calculator;
    }
}

TEST_F(CalculatorOutput, CtrlCCopiesTheResultsUnlessAnEditTakesIt) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    workExample(window, "L Network", {{"edln_r1", "50"}, {"edln_r2", "200"}, {"edln_freq", "7"}}, "btnln_compute");
    auto* list = window.findChild<QListWidget*>("ListBox1");
    list->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("L Network\nR1, input Z in ohms 50 Ω\n"));

    auto* edit = window.currentFrame()->findChild<QLineEdit*>("edln_r2");
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "200");
}

// pdftotext's text and pdfinfo's page count of a PDF file.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const qsizetype at = info.indexOf("Pages:");
    return at < 0 ? 0 : info.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
}

TEST_F(CalculatorOutput, AFilterPrintsAndExportsOnOnePageWithItsInputsAndResults) {
    QTemporaryDir folder;
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    window.selectCalculator("Band Pass Filter");
    window.currentFrame()->findChild<QWidget*>("rgFamily")->findChildren<QAbstractButton*>().first()->click();
    workExample(window, "", {{"edFC", "14"}, {"edBW", "1"}, {"edZimp", "50"}}, "btnCompute");

    const QString exported = folder.filePath("band pass.pdf");
    dialogs_->queueAnswer(exported);
    trigger(window, "ExportPDF1");
    const QString printed = folder.filePath("printed.pdf");
    std::unique_ptr<Shell> previous = installShell(std::make_unique<PdfPrintShell>(printed));
    trigger(window, "Print1");
    installShell(std::move(previous));

    for (const QString& pdf : {exported, printed}) {
        const QString text = pdfText(pdf).simplified();
        EXPECT_EQ(pdfPages(pdf), 1) << pdf.toStdString();
        for (const char* expected : {"Band Pass Filter", "Center Frequency MHz 14", "Bandwifth (MHz) 1", "Impedance 50",
                                     "4.918 uH", "26.28 pF", "14.000 MHz", "Frequency (MHZ)"})
            EXPECT_TRUE(text.contains(expected))
                << pdf.toStdString() << ": " << expected << " in " << text.toStdString();
    }
}

TEST_F(CalculatorOutput, AnUnwritablePlaceShowsTheErrorBoxAndLeavesNothing) {
    QTemporaryDir folder;
    QFile notAFolder(folder.filePath("file"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    window.selectCalculator("L Network");
    const QString path = folder.filePath("file/out.pdf");
    dialogs_->queueAnswer(path);
    trigger(window, "ExportPDF1");
    QStringList errors;
    for (const auto& m : dialogs_->messages())
        if (m.kind == "error") errors << m.text;
    ASSERT_EQ(errors.size(), 1) << errors.join("\n").toStdString();
    EXPECT_TRUE(errors[0].contains(path) && errors[0].contains("Not a directory")) << errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace tx
