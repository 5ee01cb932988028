// Replays every seed and every input the fuzzers once failed on through its target, one
// test per file, named after the target and the file.
#include "fuzz/fuzz_targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace tx::fuzz {
namespace {

namespace fs = std::filesystem;

struct FuzzInput {
    NamedTarget target;
    fs::path file;
};

// What a failure report shows of the parameter.
void PrintTo(const FuzzInput& input, std::ostream* out) {
    *out << input.file.lexically_relative(TELLURIX_FUZZ_INPUTS).string();
}

std::vector<FuzzInput> allInputs() {
    std::vector<FuzzInput> inputs;
    for (const NamedTarget& target : kTargets)
        for (const char* kind : {"corpus", "regressions"}) {
            const fs::path folder = fs::path(TELLURIX_FUZZ_INPUTS) / kind / target.name;
            if (!fs::exists(folder)) continue;
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const fs::path& file : files) inputs.push_back({target, file});
        }
    return inputs;
}

// "zip_reader_regressions_directory_claims_64k_extra_field_zip": gtest names take letters,
// digits and underscores.
std::string testName(const testing::TestParamInfo<FuzzInput>& info) {
    std::string name = std::string(info.param.target.name) + "_" +
                       info.param.file.parent_path().parent_path().filename().string() + "_" +
                       info.param.file.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplay : public testing::TestWithParam<FuzzInput> {};

TEST_P(FuzzReplay, Passes) {
    try {
        GetParam().target.run(contents(GetParam().file));
    } catch (const FuzzFinding& finding) {
        FAIL() << finding.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzReplay, testing::ValuesIn(allInputs()), testName);

TEST(FuzzSeeds, EveryTargetHasSeeds) {
    for (const NamedTarget& target : kTargets) {
        const fs::path folder = fs::path(TELLURIX_FUZZ_INPUTS) / "corpus" / target.name;
        EXPECT_TRUE(fs::exists(folder) && !fs::is_empty(folder)) << "no seeds for " << target.name;
    }
}

}  // namespace
}  // namespace tx::fuzz
