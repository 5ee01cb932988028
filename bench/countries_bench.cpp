// Start-up and list-filling costs of the countries data, on the shipped databases: opening
// both databases with the country names, and listing the cities of the largest country and
// of the largest US state into a combo box as the Countries calculator does.
#include "data/country_queries.h"
#include "data/data_module.h"
#include "shell/net/provisioning.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

namespace tx {
namespace {

void openBoth() {
    DataModule1().countriesDatabase.open(TELLURIX_COUNTRIES_DB);
    DataModule1().componentDatabase.open(TELLURIX_COMPONENT_DB);
}

void BM_OpenDatabasesAndLoadCountryNames(benchmark::State& state) {
    QStringList names;
    for (auto _ : state) {
        openBoth();
        LoadCountryNames(names);
        closeReferenceDatabases();
    }
    state.counters["countries"] = static_cast<double>(names.size());
}
BENCHMARK(BM_OpenDatabasesAndLoadCountryNames)->Unit(benchmark::kMillisecond);

// One query, one addItems call, no size-to-contents policy: the Countries calculator's way.
template <typename Cities>
void listCities(benchmark::State& state, Cities cities) {
    openBoth();
    QComboBox combo;
    for (auto _ : state) {
        QStringList items;
        for (const std::string& city : cities(DataModule1().countryRows)) items << QString::fromStdString(city);
        combo.clear();
        combo.addItems(items);
        combo.setCurrentIndex(-1);
    }
    state.counters["cities"] = combo.count();
    closeReferenceDatabases();
}

void BM_CitiesOfLargestCountry(benchmark::State& state) {
    listCities(state, [](SqliteQuery& rows) { return cityNames(rows, "US"); });
}
BENCHMARK(BM_CitiesOfLargestCountry)->Unit(benchmark::kMillisecond);

void BM_CitiesOfLargestUsState(benchmark::State& state) {
    listCities(state, [](SqliteQuery& rows) { return cityNames(rows, "US", "PA"); });
}
BENCHMARK(BM_CitiesOfLargestUsState)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tx

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
