// Memory over catalogue switches: in the main window every calculator is opened once (the
// first round, which fills the caches that live for the run), then 1,000 switches go round
// the catalogue, or between two filter frames, or two frames without charts. Goal: the process heap (glibc's mallinfo2,
// bytes in use) grows by less than 1 MiB over the switches. Each switch is painted, as on the desktop.
#include "calculators/catalogue.h"
#include "shell/window/main_window.h"
#include "support/bench_session.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace tx {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

double heapInUse() { return static_cast<double>(mallinfo2().uordblks); }

void open(TMainForm& form, const QString& entry) {
    form.selectCalculator(entry);
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
}

// `only` limits the switches to these entries (all of them when empty). The switches go round
// the list whole, at least 1,000 of them; the heap is read after a first round of all
// calculators and of the list, so that it is read each time with the same calculator open.
void BM_Switches(benchmark::State& state, TMainForm& form, QStringList only) {
    if (only.isEmpty()) only = displayOrder(calculatorCatalogue());
    for (const QString& entry : displayOrder(calculatorCatalogue()) + only) open(form, entry);
    const qsizetype rounds = (1000 + only.size() - 1) / only.size();
    double growth = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = heapInUse();
        for (qsizetype round = 0; round < rounds; ++round)
            for (const QString& entry : only) open(form, entry);
        malloc_trim(0);
        growth = heapInUse() - before;
    }
    state.counters["switches"] = double(rounds * only.size());
    state.counters["heap_growth_KiB"] = growth / 1024;
    state.counters["within_goal"] = growth < kMiB ? 1 : 0;
}

}  // namespace
}  // namespace tx

int main(int argc, char** argv) {
    return tx::runMainWindowBenchmarks(argc, argv, TELLURIX_COUNTRIES_DB, [](tx::TMainForm& form) {
        for (const auto& [name, entries] : {std::pair<const char*, QStringList>{"BM_Switches/AllCalculators", {}},
                                            {"BM_Switches/LowPassBandPass", {"Low Pass Filter", "Band Pass Filter"}},
                                            {"BM_Switches/LNetworkPiNetwork", {"L Network", "Pi Network"}}})
            benchmark::RegisterBenchmark(
                name, [&form, entries](benchmark::State& state) { tx::BM_Switches(state, form, entries); })
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
    });
}
