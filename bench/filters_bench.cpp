// The low-pass keystroke: a new frequency redesigns the filter, sweeps its 2,901-point
// response and redraws the chart. Measured in parts (core alone, chart alone) and whole, and
// the whole keystroke against the chart update alone, interleaved in one run (goal: the
// keystroke within 1.15 times the chart update).
#include "calculators/filters/filter_frame_parts.h"
#include "calculators/filters/low_pass_frame.h"
#include "calculators/kit/unit_state.h"
#include "core/filters/ladder_response.h"
#include "core/filters/lowpass_design.h"
#include "core/system/avx_state.h"
#include "support/bench_session.h"
#include "support/process_cpu.h"
#include "widgets/response_chart.h"

#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace tx;

// Design and sweep for a frequency, as the keystroke handler runs them.
void designAndSweep(LowPassDesign& design, long double megahertz, ResponseList& list) {
    setLowPassFrequency(design, megahertz);
    designLowPass(design);
    analyseLadder(design.circuit, list);
    benchmark::DoNotOptimize(lowPassCutoff(list));
}

void BM_LowPassDesignAndSweep(benchmark::State& state) {
    LowPassDesign design;
    design.g = lowPassCoefficients(LowPassType::Chebyshev, 1);
    ResponseList list;
    long double megahertz = 14;
    for (auto _ : state) {
        designAndSweep(design, megahertz, list);
        megahertz = megahertz == 14 ? 14.1L : 14;
    }
}
BENCHMARK(BM_LowPassDesignAndSweep)->Unit(benchmark::kMicrosecond);

// Both curves replaced (2 x 2,901 points) and the chart painted, at the frame's size.
void BM_ChartUpdateAndPaint(benchmark::State& state) {
    LowPassDesign design;
    design.g = lowPassCoefficients(LowPassType::Butterworth, 0);
    ResponseList a, b;
    designAndSweep(design, 14, a);
    designAndSweep(design, 7, b);
    const auto points = [](const ResponseList& list) {
        QList<QPointF> loss, swr;
        for (const TFrec& r : list) loss.append({r.Frequency, r.loss}), swr.append({r.Frequency, r.swr});
        return std::pair{loss, swr};
    };
    const auto [lossA, swrA] = points(a);
    const auto [lossB, swrB] = points(b);
    ResponseChart chart({10, 11});
    chart.resize(884, 283);
    chart.show();
    QImage canvas(chart.size(), QImage::Format_ARGB32_Premultiplied);
    bool flip = false;
    for (auto _ : state) {
        chart.plot(flip ? lossA : lossB, flip ? swrA : swrB);
        QPainter painter(&canvas);
        chart.render(&painter);
        flip = !flip;
    }
}
BENCHMARK(BM_ChartUpdateAndPaint)->Unit(benchmark::kMillisecond);

// The low-pass frame at its size, designing a Chebyshev filter, its chart on a canvas.
struct LowPassFixture {
    LowPassFixture() {
        resetUnitStates();
        host.resize(884, 628);
        auto* layout = new QVBoxLayout(&host);
        frame = new TUserLowPass(&host);
        layout->addWidget(frame);
        host.show();
        frame->findChild<QGroupBox*>("gbFilter")->findChild<QButtonGroup*>()->button(1)->click();
        edFreq = frame->findChild<QLineEdit*>("edFreq");
        chart = frame->findChild<ResponseChart*>("Chart1");
        canvas = QImage(chart->size(), QImage::Format_ARGB32_Premultiplied);
    }
    void paintChart() {
        QPainter painter(&canvas);
        chart->render(&painter);
    }
    // The frame's own curves at both frequencies (14.1 MHz, 14 MHz), as the chart holds them
    // after a keystroke.
    struct Curves {
        QList<QPointF> loss[2], swr[2];
    };
    Curves frameCurves() {
        Curves curves;
        for (int i : {0, 1}) {
            edFreq->setText(i ? "14" : "14.1");
            curves.loss[i] = chart->lossSeries()->points();
            curves.swr[i] = chart->swrSeries()->points();
        }
        return curves;
    }

    QWidget host;
    TUserLowPass* frame;
    QLineEdit* edFreq;
    ResponseChart* chart;
    QImage canvas;
};

// The whole keystroke in the frame: text change, design, sweep, both curves, repaint.
void BM_LowPassKeystroke(benchmark::State& state) {
    LowPassFixture f;
    bool flip = false;
    for (auto _ : state) {
        f.edFreq->setText(flip ? "14" : "14.1");
        f.paintChart();
        flip = !flip;
    }
}
BENCHMARK(BM_LowPassKeystroke)->Unit(benchmark::kMillisecond);

// Each iteration times a keystroke (as above) and then the frame's chart update alone (the
// curves that keystroke draws, replaced and painted), so that both see the same load.
// Counters: mean wall and CPU milliseconds of each, and the ratios keystroke / chart.
void BM_KeystrokeAgainstChartUpdate(benchmark::State& state) {
    LowPassFixture f;
    const auto [loss, swr] = f.frameCurves();
    double keystrokeMs = 0, keystrokeCpuMs = 0, chartMs = 0, chartCpuMs = 0;
    bool flip = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        double cpu = processCpuMs();
        f.edFreq->setText(flip ? "14" : "14.1");
        f.paintChart();
        keystrokeMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        keystrokeCpuMs += processCpuMs() - cpu;
        timer.restart();
        cpu = processCpuMs();
        f.chart->plot(loss[flip ? 1 : 0], swr[flip ? 1 : 0]);
        f.paintChart();
        chartMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        chartCpuMs += processCpuMs() - cpu;
        flip = !flip;
    }
    using benchmark::Counter;
    state.counters["keystroke_ms"] = Counter(keystrokeMs, Counter::kAvgIterations);
    state.counters["keystroke_cpu_ms"] = Counter(keystrokeCpuMs, Counter::kAvgIterations);
    state.counters["chart_ms"] = Counter(chartMs, Counter::kAvgIterations);
    state.counters["chart_cpu_ms"] = Counter(chartCpuMs, Counter::kAvgIterations);
    state.counters["ratio"] = chartMs > 0 ? keystrokeMs / chartMs : 0;
    state.counters["cpu_ratio"] = chartCpuMs > 0 ? keystrokeCpuMs / chartCpuMs : 0;
}
BENCHMARK(BM_KeystrokeAgainstChartUpdate)->Unit(benchmark::kMillisecond);

// Where a keystroke's time goes beyond the chart update alone. Each iteration times a keystroke
// and then, each starting as that keystroke does (the chart just painted), its parts: the design,
// the sweep with both curves handed to the chart as the frame runs them (the loss curve while the
// helper thread finishes the SWR), the chart painted, and the chart taking the same curves
// ready-made. Counters: median milliseconds over the iterations (a rare pause of the virtual
// machine, several milliseconds, would dominate a mean of a part that takes microseconds);
// `rest` is what the keystroke takes beyond its three parts (the line edit, reading the number,
// the five value texts, the 3 dB point), `sweep_beyond_chart` what the sweep adds to the chart's
// own curve update.
void BM_KeystrokeParts(benchmark::State& state) {
    LowPassFixture f;
    LowPassDesign design;
    design.g = lowPassCoefficients(LowPassType::Chebyshev, 1);
    ResponseList list;
    const auto [loss, swr] = f.frameCurves();
    std::vector<double> keystroke, designing, sweepAndCurves, paint, readyCurves, rest, beyondChart;
    QElapsedTimer timer;
    const auto lap = [&timer](std::vector<double>& samples) {
        samples.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        timer.restart();
    };
    bool flip = false;
    for (auto _ : state) {
        timer.start();
        f.edFreq->setText(flip ? "14" : "14.1");
        f.paintChart();
        lap(keystroke);
        clearAvxUpperHalves();  // as the frame's handler does
        setLowPassFrequency(design, flip ? 14 : 14.1L);
        designLowPass(design);
        lap(designing);
        sweepAndPlot(f.chart, design.circuit, list);
        lap(sweepAndCurves);
        f.paintChart();
        lap(paint);
        f.chart->plot(loss[flip ? 1 : 0], swr[flip ? 1 : 0]);
        lap(readyCurves);
        f.paintChart();
        rest.push_back(keystroke.back() - designing.back() - sweepAndCurves.back() - paint.back());
        beyondChart.push_back(sweepAndCurves.back() - readyCurves.back());
        flip = !flip;
    }
    const auto median = [](std::vector<double> samples) {
        if (samples.empty()) return 0.0;
        const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
        std::nth_element(samples.begin(), middle, samples.end());
        return *middle;
    };
    state.counters["keystroke_ms"] = median(keystroke);
    state.counters["design_ms"] = median(designing);
    state.counters["sweep_and_curves_ms"] = median(sweepAndCurves);
    state.counters["paint_ms"] = median(paint);
    state.counters["rest_ms"] = median(rest);
    state.counters["sweep_beyond_chart_ms"] = median(beyondChart);
}
BENCHMARK(BM_KeystrokeParts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const tx::BenchSession session;  // the program's look, and no dialog can wait
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return session.reportMessages() ? 0 : 1;
}
