// Unpacking the countries archive: only its countries.db lands, whole; bad ones write nothing.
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

    std::string extractError(ZipLimits limits = {100, 1 << 20}) {
        try {
            extractZipEntry(archive_.string(), "countries.db", (folder_ / "countries.db").string(), limits);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no error";
    }

    fs::path base_, folder_, outside_, archive_;
};

TEST_F(ZipExtractTest, WritesOnlyTheNamedEntryReplacingTheOldFile) {
    const std::string big(300000, 'x');
    test::makeZip(archive_, {{"config.ini", "[]\nTop=0"},
                             {"countries.db", big},
                             {"docs/readme.txt", "hello"},
                             {"../outside/evil.txt", "evil"},
                             {"data/countries.db", "deeper"}});
    std::ofstream(folder_ / "countries.db") << "old";

    EXPECT_EQ(extractError(), "no error");
    EXPECT_EQ(readFile(folder_ / "countries.db"), big);
    EXPECT_EQ(filesUnder(folder_), std::vector<fs::path>{folder_ / "countries.db"});  // no temporary file either
    EXPECT_TRUE(filesUnder(outside_).empty());
    EXPECT_TRUE(fs::exists(archive_));
}

TEST_F(ZipExtractTest, ArchivesBeyondTheLimitsWriteNothing) {
    const ZipLimits limits{5, 1000};
    test::ZipEntries many{{"countries.db", "good"}};
    for (int i = 0; i < 5; ++i) many.push_back({"extra" + std::to_string(i), "x"});
    const struct {
        const char* name;
        test::ZipEntries entries;
        std::string error;
    } cases[] = {
        {"more entries than allowed", many, "holds more than 5 entries"},
        {"entry larger than allowed", {{"countries.db", std::string(1001, 'x')}}, "is larger than 1000 bytes"},
        {"entry only in a folder", {{"data/countries.db", "good"}}, "does not contain countries.db"},
        {"entry of another case", {{"Countries.db", "good"}}, "does not contain countries.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::makeZip(archive_, c.entries);
        EXPECT_NE(extractError(limits).find(c.error), std::string::npos) << extractError(limits);
        EXPECT_TRUE(filesUnder(folder_).empty());
    }
    many.pop_back();  // exactly at the limits
    many.front().second = std::string(1000, 'x');
    test::makeZip(archive_, many);
    EXPECT_EQ(extractError(limits), "no error");
}

// An entry that inflates past the size its headers declare stops at the declared size, and
// fails its check: the limit on the declared size bounds what is written.
TEST_F(ZipExtractTest, EntryLargerThanDeclaredIsRefusedAndRemoved) {
    test::makeZip(archive_, {{"countries.db", std::string(5000, 'x')}});
    std::string bytes = readFile(archive_);
    // The declared size, 100 bytes, in the directory and in the entry's own header.
    for (const size_t field : {bytes.find("PK\x01\x02") + 24, bytes.find("PK\x03\x04") + 22})
        for (int i = 0; i < 4; ++i) bytes[field + i] = i == 0 ? 100 : 0;
    std::ofstream(archive_, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(extractError({100, 1000}), "The archive entry \"countries.db\" is damaged or could not be written");
    EXPECT_TRUE(filesUnder(folder_).empty());
}

TEST_F(ZipExtractTest, NotAZipIsReported) {
    std::ofstream(archive_) << "<html>404 Not Found</html>";
    EXPECT_EQ(extractError(), "The file \"" + archive_.string() + "\" is not a valid zip archive");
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

        EXPECT_EQ(extractError(), "no error");
        EXPECT_EQ(readFile(folder_ / "countries.db"), "good");
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
}

}  // namespace
}  // namespace tx
