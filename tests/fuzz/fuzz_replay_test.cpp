// Replays every seed and every input the fuzzers once failed on through its target.
#include "fuzz/fuzz_targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tx::fuzz {
namespace {

namespace fs = std::filesystem;

class FuzzReplay : public testing::TestWithParam<NamedTarget> {};

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_P(FuzzReplay, SeedsAndRegressionInputsPass) {
    const NamedTarget target = GetParam();
    int replayed = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path folder = fs::path(TELLURIX_FUZZ_INPUTS) / kind / target.name;
        if (!fs::exists(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            ++replayed;
            try {
                target.run(contents(entry.path()));
            } catch (const FuzzFinding& finding) {
                ADD_FAILURE() << entry.path() << ": " << finding.what();
            }
        }
    }
    EXPECT_GT(replayed, 0) << "no seeds for " << target.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<NamedTarget>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tx::fuzz
