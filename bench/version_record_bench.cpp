// Finding the version record in a program file, done at every start (About box and update
// check). The record is placed at the end of the bytes: the longest search.
#include "core/system/version_record.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_FindVersionRecord(benchmark::State& state) {
    std::string bytes(static_cast<std::size_t>(state.range(0)) << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); i += 97) bytes[i] = static_cast<char>('<' + i % 7);
    bytes += std::string(tx::kVersionRecordBegin) + "FileVersion=4.1.5.19\n" + std::string(tx::kVersionRecordEnd);
    for (auto _ : state) benchmark::DoNotOptimize(tx::findVersionRecord(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_FindVersionRecord)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
