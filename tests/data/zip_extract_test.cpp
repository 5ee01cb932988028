// Unpacking the countries archive: good archives land whole, bad ones write nothing.
#include "data/zip_extract.h"
#include "data/fixture_zip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tx {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> filesUnder(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) files.push_back(entry.path());
    return files;
}

class ZipExtractTest : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("tx_zip_" + std::to_string(::getpid()));
        fs::remove_all(base_);
        folder_ = base_ / "data";
        outside_ = base_ / "outside";
        fs::create_directories(folder_);
        fs::create_directories(outside_);
        archive_ = base_ / "countries.zip";
    }
    void TearDown() override { fs::remove_all(base_); }

    std::string extractError() {
        try {
            extractZip(archive_.string(), folder_.string());
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no error";
    }

    fs::path base_, folder_, outside_, archive_;
};

TEST_F(ZipExtractTest, ExtractsEveryEntryReplacingOldFiles) {
    const std::string big(300000, 'x');
    test::makeZip(archive_, {{"countries.db", big}, {"docs/", ""}, {"docs/readme.txt", "hello"}});
    std::ofstream(folder_ / "countries.db") << "old";

    EXPECT_EQ(zipEntryNames(archive_.string()), (std::vector<std::string>{"countries.db", "docs/", "docs/readme.txt"}));
    extractZip(archive_.string(), folder_.string());

    EXPECT_EQ(readFile(folder_ / "countries.db"), big);
    EXPECT_EQ(readFile(folder_ / "docs" / "readme.txt"), "hello");
    EXPECT_EQ(filesUnder(folder_).size(), 3u);  // no temporary file left behind
    EXPECT_TRUE(fs::exists(archive_));
}

TEST_F(ZipExtractTest, RefusesEntriesThatLeaveTheFolderAndWritesNothing) {
    for (const std::string bad : {"../outside/evil.txt", "/tmp/evil.txt", "docs/../../outside/evil.txt",
                                  "..\\outside\\evil.txt", "C:\\evil.txt", ".."}) {
        SCOPED_TRACE(bad);
        test::makeZip(archive_, {{"countries.db", "good"}, {bad, "evil"}});
        EXPECT_EQ(extractError(), "The archive entry \"" + bad + "\" would be written outside the folder");
        EXPECT_TRUE(filesUnder(folder_).empty());
        EXPECT_TRUE(filesUnder(outside_).empty());
    }
}

TEST_F(ZipExtractTest, RefusesToFollowASymbolicLinkOutOfTheFolder) {
    fs::create_directory_symlink(outside_, folder_ / "link");
    test::makeZip(archive_, {{"link/evil.txt", "evil"}});
    EXPECT_EQ(extractError(), "The archive entry \"link/evil.txt\" would be written outside the folder");
    EXPECT_TRUE(filesUnder(outside_).empty());
}

TEST_F(ZipExtractTest, NotAZipIsReported) {
    std::ofstream(archive_) << "<html>404 Not Found</html>";
    EXPECT_EQ(extractError(), "The file \"" + archive_.string() + "\" is not a valid zip archive");
    EXPECT_THROW(zipEntryNames(archive_.string()), std::runtime_error);
    fs::remove(archive_);
    EXPECT_EQ(extractError(), "The file \"" + archive_.string() + "\" is not a valid zip archive");
    EXPECT_TRUE(filesUnder(folder_).empty());
}

TEST_F(ZipExtractTest, DamagedEntryLeavesNoFileUnderItsName) {
    const std::string content(4096, 'A');
    test::makeZip(archive_, {{"countries.db", content}}, /*compress=*/false);
    std::string bytes = readFile(archive_);
    bytes[bytes.find(content) + 100] = 'B';  // the CRC no longer matches
    std::ofstream(archive_, std::ios::binary) << bytes;
    std::ofstream(folder_ / "countries.db") << "old";

    EXPECT_EQ(extractError(), "The archive entry \"countries.db\" is damaged or could not be written");
    EXPECT_EQ(readFile(folder_ / "countries.db"), "old");
    EXPECT_EQ(filesUnder(folder_).size(), 1u);
}

// Byte surgery on a made archive: its one central directory entry and its end record.
struct ArchiveLayout {
    size_t entry;  // the directory entry's signature
    size_t end;    // the end record's signature
};

ArchiveLayout layoutOf(const std::string& bytes) { return {bytes.find("PK\x01\x02"), bytes.rfind("PK\x05\x06")}; }

void putLittleEndian(std::string& bytes, size_t at, unsigned value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xff);
}

TEST_F(ZipExtractTest, DamagedDirectoryIsRefusedBeforeAnythingIsRead) {
    const std::string zip64Tag("\x01\x00\x08\x00", 4);
    const struct {
        const char* damage;
        std::string extra;  // the entry's extra field as made
        void (*apply)(std::string& bytes, const ArchiveLayout& at);
    } cases[] = {
        // minizip sought through these 65,000 missing bytes four at a time, for seconds.
        {"extra field past the file", "",
         [](std::string& b, const ArchiveLayout& at) { putLittleEndian(b, at.entry + 30, 65000, 2); }},
        {"name into the end record", "",
         [](std::string& b, const ArchiveLayout& at) { putLittleEndian(b, at.entry + 28, 40, 2); }},
        {"comment past the file", "",
         [](std::string& b, const ArchiveLayout& at) { putLittleEndian(b, at.entry + 32, 900, 2); }},
        {"an entry more than the directory holds", "",
         [](std::string& b, const ArchiveLayout& at) {
             putLittleEndian(b, at.end + 8, 2, 2);
             putLittleEndian(b, at.end + 10, 2, 2);
         }},
        {"directory larger than the file", "",
         [](std::string& b, const ArchiveLayout& at) { putLittleEndian(b, at.end + 12, 70000, 4); }},
        {"archive comment past the file", "",
         [](std::string& b, const ArchiveLayout& at) { putLittleEndian(b, at.end + 20, 10, 2); }},
        {"extra field record longer than the field", std::string("\x55\x54\x05\x00\x01\x00\x00\x00\x00", 9),
         [](std::string& b, const ArchiveLayout& at) { putLittleEndian(b, at.entry + 46 + 12 + 2, 6, 2); }},
        {"zip64 sizes the entry does not ask for", zip64Tag + std::string(8, '\0'),
         [](std::string&, const ArchiveLayout&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        test::makeZip(archive_, {{"countries.db", "good"}}, true, c.extra);
        std::string bytes = readFile(archive_);
        c.apply(bytes, layoutOf(bytes));
        std::ofstream(archive_, std::ios::binary | std::ios::trunc) << bytes;

        EXPECT_EQ(extractError(), "The zip archive's directory is damaged");
        EXPECT_THROW(zipEntryNames(archive_.string()), std::runtime_error);
        EXPECT_TRUE(filesUnder(folder_).empty());
    }
}

TEST_F(ZipExtractTest, SoundDirectoriesStillExtract) {
    const std::string timestamp("\x55\x54\x05\x00\x01\x00\x00\x00\x00", 9);
    const struct {
        const char* archive;
        std::string extra;
        std::string before;  // bytes in front of the archive, as a self-extracting stub has
    } cases[] = {{"an extra field of whole records", timestamp, ""}, {"a stub in front", "", "#!/bin/sh\nexit 0\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        test::makeZip(archive_, {{"countries.db", "good"}, {"flags.db", "flags"}}, true, c.extra);
        const std::string bytes = c.before + readFile(archive_);
        std::ofstream(archive_, std::ios::binary | std::ios::trunc) << bytes;

        extractZip(archive_.string(), folder_.string());
        EXPECT_EQ(readFile(folder_ / "countries.db"), "good");
        EXPECT_EQ(readFile(folder_ / "flags.db"), "flags");
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
}

}  // namespace
}  // namespace tx
