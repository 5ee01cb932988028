// The active low pass's "Calculate" click on its 30,000-point curve: design and curve,
// the chart data text and its atomic write, the chart update and paint, and the whole
// click in the frame (chart drawn and file written).
#include "calculators/filters/active_filter_frame.h"
#include "calculators/kit/unit_state.h"
#include "core/filters/active_filter_design.h"
#include "core/filters/active_response.h"
#include "core/filters/chart_data.h"
#include "core/system/atomic_file.h"
#include "shell/services/app_state.h"
#include "support/bench_session.h"
#include "widgets/active_response_chart.h"
#include "widgets/radio_group.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

using namespace tx;

// The E24 values over four decades, as scv.csv ships them.
std::vector<long double> e24() {
    std::vector<long double> values;
    for (long double decade : {1.0L, 10.0L, 100.0L, 1000.0L})
        for (long double m : {1.0L, 1.1L, 1.2L, 1.3L, 1.5L, 1.6L, 1.8L, 2.0L, 2.2L, 2.4L, 2.7L, 3.0L,
                              3.3L, 3.6L, 3.9L, 4.3L, 4.7L, 5.1L, 5.6L, 6.2L, 6.8L, 7.5L, 8.2L, 9.1L})
            values.push_back(m * decade);
    return values;
}

TFilter lowPassCurve(double fc) {
    FilterCircuit c = activeStages();
    designActiveLowPass(c, 10 / fc * 1e-6, fc, stageCoefficients(ActiveTopology::Butterworth), e24());
    return activeResponse(c, ActiveFilterType::LowPass);
}

void BM_DesignAndCurve(benchmark::State& state) {
    const auto values = e24();
    FilterCircuit c = activeStages();
    double fc = 1000;
    for (auto _ : state) {
        designActiveLowPass(c, 10 / fc * 1e-6, fc, stageCoefficients(ActiveTopology::Butterworth), values);
        benchmark::DoNotOptimize(activeResponse(c, ActiveFilterType::LowPass));
        fc = fc == 1000 ? 1100 : 1000;
    }
}
BENCHMARK(BM_DesignAndCurve)->Unit(benchmark::kMillisecond);

void BM_ChartDataText(benchmark::State& state) {
    const TFilter curve = lowPassCurve(1000);
    for (auto _ : state) benchmark::DoNotOptimize(chartDataText(curve.points));
}
BENCHMARK(BM_ChartDataText)->Unit(benchmark::kMillisecond);

void BM_ChartDataAtomicWrite(benchmark::State& state) {
    const std::string text = chartDataText(lowPassCurve(1000).points);
    QTemporaryDir dir;
    const std::string file = (dir.path() + "/chartdata.csv").toStdString();
    for (auto _ : state) writeFileAtomically(file, text);
}
BENCHMARK(BM_ChartDataAtomicWrite)->Unit(benchmark::kMillisecond);

// The chart on its page at the frame's size: one plot (thinned copy, one replace, ranges)
// and a repaint.
void BM_ChartUpdateAndPaint(benchmark::State& state) {
    const TFilter a = lowPassCurve(1000), b = lowPassCurve(1100);
    ActiveResponseChart chart;
    chart.resize(880, 255);
    chart.show();
    QImage canvas(chart.size(), QImage::Format_ARGB32_Premultiplied);
    bool flip = false;
    for (auto _ : state) {
        chart.plot(flip ? a.points : b.points);
        QPainter painter(&canvas);
        chart.render(&painter);
        flip = !flip;
    }
}
BENCHMARK(BM_ChartUpdateAndPaint)->Unit(benchmark::kMillisecond);

// Click to repainted chart without the file: design, curve, plot and paint.
void BM_ClickToChartWithoutFile(benchmark::State& state) {
    const auto values = e24();
    FilterCircuit c = activeStages();
    ActiveResponseChart chart;
    chart.resize(880, 255);
    chart.show();
    QImage canvas(chart.size(), QImage::Format_ARGB32_Premultiplied);
    double fc = 1000;
    for (auto _ : state) {
        designActiveLowPass(c, 10 / fc * 1e-6, fc, stageCoefficients(ActiveTopology::Butterworth), values);
        chart.plot(activeResponse(c, ActiveFilterType::LowPass).points);
        QPainter painter(&canvas);
        chart.render(&painter);
        fc = fc == 1000 ? 1100 : 1000;
    }
}
BENCHMARK(BM_ClickToChartWithoutFile)->Unit(benchmark::kMillisecond);

// The whole click in the frame, chart data file included, and the chart's repaint.
void BM_CalculateClick(benchmark::State& state) {
    setUpSharedState();
    resetUnitStates();
    QWidget host;
    host.resize(884, 682);
    auto* layout = new QVBoxLayout(&host);
    auto* frame = new TUserActiveFilter(&host);
    layout->addWidget(frame);
    host.show();
    frame->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    buttonsOf(frame->findChild<QGroupBox*>("rgft"))->button(1)->click();
    auto* edfreq = frame->findChild<QLineEdit*>("edfreq");
    auto* calculate = frame->findChild<QPushButton*>("btnlp_calculate");
    QWidget* chart = frame->findChild<QWidget*>("Chart1");
    QImage canvas(chart->size(), QImage::Format_ARGB32_Premultiplied);
    bool flip = false;
    for (auto _ : state) {
        edfreq->setText(flip ? "1000" : "1100");
        calculate->click();
        QPainter painter(&canvas);
        chart->render(&painter);
        flip = !flip;
    }
}
BENCHMARK(BM_CalculateClick)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const tx::BenchSession session;  // the chart data file goes to a private data folder
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return session.reportMessages() ? 0 : 1;
}
