// The low-pass keystroke: a new frequency redesigns the filter, sweeps its 2,901-point
// response and redraws the chart. Measured in parts (core alone, chart alone) and whole.
#include "calculators/filters/low_pass_frame.h"
#include "core/filters/ladder_response.h"
#include "core/filters/lowpass_design.h"
#include "widgets/response_chart.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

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

// The whole keystroke in the frame: text change, design, sweep, both curves, repaint.
void BM_LowPassKeystroke(benchmark::State& state) {
    resetLowPassUnitState();
    QWidget host;
    host.resize(884, 628);
    auto* layout = new QVBoxLayout(&host);
    auto* frame = new TUserLowPass(&host);
    layout->addWidget(frame);
    host.show();
    frame->findChild<QGroupBox*>("gbFilter")->findChild<QButtonGroup*>()->button(1)->click();
    auto* edFreq = frame->findChild<QLineEdit*>("edFreq");
    QWidget* chart = frame->findChild<QWidget*>("Chart1");
    QImage canvas(chart->size(), QImage::Format_ARGB32_Premultiplied);
    bool flip = false;
    for (auto _ : state) {
        edFreq->setText(flip ? "14" : "14.1");
        QPainter painter(&canvas);
        chart->render(&painter);
        flip = !flip;
    }
}
BENCHMARK(BM_LowPassKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
