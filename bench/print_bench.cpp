// Printing long reports: a table report of n lines into a PDF, through the calculator page
// (File > Print and Export PDF) and through the antenna tables' own Print. Goal: time linear
// in the number of lines, 60,000 lines under 10 s.
#include "calculators/antennas/report_output.h"
#include "shell/services/shell_service.h"
#include "shell/window/calculator_print.h"
#include "shell/window/calculator_report.h"
#include "support/bench_session.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace tx {
namespace {

// The lines of an Antenna 2 table: frequency, two tabs, length.
std::vector<std::string> tableLines(int count) {
    std::vector<std::string> lines{"1/2 Wavelength Dipole 1 - 60000 Mhz\n", "Frequency\tLength (ft)  "};
    char line[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, "%.3f\t\t%.3f", 1.0 + i, 468.0 / (1.0 + i));
        lines.push_back(line);
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

void BM_CalculatorPageToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    QWidget frame;
    frame.resize(884, 618);
    const CalculatorReport report{"Antenna 2",
                                  {{"Lower Band Edge (Mhz)", "1"}},
                                  {{"edAnt2Results", QString::fromStdString(joined(tableLines(int(state.range(0)))))}}};
    for (auto _ : state) printToPdf(calculatorPrintJob(&frame, report), dir.filePath("page.pdf"));
    state.counters["pdf_kB"] = double(QFileInfo(dir.filePath("page.pdf")).size()) / 1024;
}

void BM_AntennaTablePrint(benchmark::State& state) {
    QTemporaryDir dir;
    auto previous = installShell(std::make_unique<PdfPrintShell>(dir.filePath("table.pdf")));
    const std::vector<std::string> lines = tableLines(int(state.range(0)));
    for (auto _ : state) printReportLines(lines, "Antenna Calculations - Ostrella", QPageLayout::Portrait);
    installShell(std::move(previous));
    state.counters["pdf_kB"] = double(QFileInfo(dir.filePath("table.pdf")).size()) / 1024;
}

BENCHMARK(BM_CalculatorPageToPdf)->Arg(15000)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AntennaTablePrint)->Arg(15000)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tx

int main(int argc, char** argv) { return tx::runWidgetBenchmarks(argc, argv); }
