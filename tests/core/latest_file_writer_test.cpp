// The remembered inputs' writer: the latest text is what the file holds once flushed, also
// after many texts given faster than the disk takes them, and a failed write is told.
#include "core/system/latest_file_writer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tx {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LatestFileWriter, TheFileHoldsTheLatestTextAndAFailureIsTold) {
    const fs::path folder = fs::temp_directory_path() / ("tellurix-writer-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "kept.json";
    {
        LatestFileWriter writer(file.string());
        for (int i = 0; i <= 200; ++i) writer.write("text " + std::to_string(i));
        writer.flush();
        EXPECT_EQ(contents(file), "text 200");
        EXPECT_EQ(writer.takeFailure(), "");
        writer.write("last");  // written by the destructor
    }
    EXPECT_EQ(contents(file), "last");

    LatestFileWriter nowhere((folder / "no folder" / "kept.json").string());
    nowhere.write("lost");
    nowhere.flush();
    EXPECT_EQ(nowhere.takeFailure(), "No such file or directory");
    EXPECT_EQ(nowhere.takeFailure(), "");  // told once
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tx
