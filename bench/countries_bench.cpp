// Start-up and list-filling costs of the countries data, on the shipped databases: opening
// both databases with the country names, and listing the cities of the largest country and
// of the largest US state into a combo box as the Countries calculator does.
#include "data/data_module.h"
#include "shell/provisioning.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

namespace tx {
namespace {

void openBoth() {
    DataModule1().FDConnection1.open(TELLURIX_COUNTRIES_DB);
    DataModule1().FDConnection2.open(TELLURIX_COMPONENT_DB);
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

// One statement, one addItems call, no size-to-contents policy: the Countries calculator's way.
void listCities(benchmark::State& state, const std::string& sql, const std::vector<std::string>& params) {
    openBoth();
    QComboBox combo;
    SqliteQuery& query = DataModule1().FDQuery1;
    for (auto _ : state) {
        query.open(sql, params);
        QStringList cities;
        for (; !query.eof(); query.next()) cities << QString::fromStdString(query.fieldAsString("accentcity"));
        combo.clear();
        combo.addItems(cities);
        combo.setCurrentIndex(-1);
    }
    state.counters["cities"] = combo.count();
    closeReferenceDatabases();
}

void BM_CitiesOfLargestCountry(benchmark::State& state) {
    listCities(state, "select accentcity from locations where country=?1", {"us"});
}
BENCHMARK(BM_CitiesOfLargestCountry)->Unit(benchmark::kMillisecond);

void BM_CitiesOfLargestUsState(benchmark::State& state) {
    listCities(state, "select accentcity from locations where country=?1 and region=?2", {"us", "PA"});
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
