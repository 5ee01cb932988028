// The INI settings store: typed reads and writes, all keys in the unnamed section, and
// writes that never leave a truncated file behind.
#include "core/system/settings_store.h"
#include "core/numbers/format_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tx {
namespace {

namespace fs = std::filesystem;

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run in parallel out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("tellurix-settings-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left, so that tests can
        // rely on a missing file.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Only the path is set here; the file itself does not exist until a test or the store
        // writes it.
        file_ = (folder_ / "config.ini").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Binary mode keeps the line ends as given. The temporary stream closes at the end of the
    // statement, so the text is on disk before the store reads it.
    void writeFile(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
    std::string readFile() const {
        // Binary mode again, so that comparisons see the \r\n the store really wrote.
        std::ifstream in(file_, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path folder_;
    std::string file_;
};

TEST_F(SettingsStore, RoundTripsEveryKindInTheUnnamedSection) {
    TSettings settings(file_);
    EXPECT_FALSE(fs::exists(file_));  // created by the first write
    settings.SaveSetting("Top", 120);
    settings.SaveSetting("Left", -8);
    // The explicit std::string matters for overload choice: a bare literal converts to bool by a
    // standard conversion, which ranks ahead of the conversion to std::string.
    settings.SaveSetting("Latitude", std::string("32.3"));
    settings.SaveSetting("Flag", true);
    settings.SaveSetting("Ratio", 0.1);
    // Keys appear in the order they were first saved, and true is stored as 1.
    EXPECT_EQ(readFile(), "[]\r\nTop=120\r\nLeft=-8\r\nLatitude=32.3\r\nFlag=1\r\nRatio=0.1\r\n");

    TSettings reopened(file_);
    EXPECT_EQ(reopened.GetSetting("Top", 0), 120);
    EXPECT_EQ(reopened.GetSetting("Left", 0), -8);
    EXPECT_EQ(reopened.GetSetting("Latitude", ""), "32.3");
    EXPECT_TRUE(reopened.GetSetting("Flag", false));
    EXPECT_DOUBLE_EQ(reopened.GetSetting("Ratio", 0.0), 0.1);
    // Two objects share one file here; the value written through this one must be visible through
    // the other.
    reopened.SaveSetting("Top", 7);
    EXPECT_EQ(settings.GetSetting("Top", 0), 7);  // nothing cached
}

TEST_F(SettingsStore, AbsentKeysAndBadTextGiveTheDefault) {
    writeFile("[]\nLeft=abc\nHex=0x10\nDollar=$1F\nOn=5\nOff=0\nText=x\n[Other]\nTop=99\n");
    TSettings settings(file_);
    EXPECT_EQ(settings.GetSetting("Latitude", ""), "");
    // The key exists, but "abc" is no integer, so the default is returned without an error.
    EXPECT_EQ(settings.GetSetting("Left", 300), 300);
    EXPECT_EQ(settings.GetSetting("Top", 42), 42);  // only the unnamed section counts
    EXPECT_EQ(settings.GetSetting("Hex", 0), 16);
    // Integers may also be hexadecimal, with 0x or a dollar sign in front: $1F is 1 * 16 + 15 =
    // 31.
    EXPECT_EQ(settings.GetSetting("Dollar", 0), 31);
    EXPECT_EQ(settings.GetSetting("left", 1), 1);  // keys compare without case: "left" is "Left"
    // A flag is read as a number, and a nonzero one such as 5 counts as true. The text "x" further
    // down is no number and gives the default.
    EXPECT_TRUE(settings.GetSetting("On", false));
    EXPECT_FALSE(settings.GetSetting("Off", true));
    EXPECT_TRUE(settings.GetSetting("Text", true));
    EXPECT_DOUBLE_EQ(settings.GetSetting("Missing", 2.5), 2.5);
    // Doubles differ from integers and flags: an absent key gives the default, but unreadable text
    // raises.
    EXPECT_THROW(settings.GetSetting("Text", 1.0), std::runtime_error);
}

TEST_F(SettingsStore, KeepsOtherSectionsWhenWriting) {
    writeFile("[Other]\nA=1\n");
    TSettings settings(file_);
    settings.SaveSetting("Top", 5);
    // The unnamed section is put before the existing ones, and the bare line feeds of the old file
    // come back as \r\n.
    EXPECT_EQ(readFile(), "[]\r\nTop=5\r\n[Other]\r\nA=1\r\n");
    settings.SaveSetting("Top", 6);
    settings.SaveSetting("Left", 9);
    // A known key is replaced in place, and a new one goes to the end of the unnamed section, not
    // to the end of the file.
    EXPECT_EQ(readFile(), "[]\r\nTop=6\r\nLeft=9\r\n[Other]\r\nA=1\r\n");
}

TEST_F(SettingsStore, DoublesFollowTheRegionalSeparator) {
    // Restored by hand in the last line, so checks in between must be of the EXPECT kind; an
    // ASSERT would return early and leave the comma active for later tests.
    const FormatSettings previous = formatSettings();
    FormatSettings comma;
    comma.decimalSeparator = ',';
    setFormatSettings(comma);
    TSettings settings(file_);
    settings.SaveSetting("Longitude", -106.75);
    // Reading back works because the same separator is still installed; the stored text itself
    // depends on the regional settings.
    EXPECT_DOUBLE_EQ(settings.GetSetting("Longitude", 0.0), -106.75);
    EXPECT_NE(readFile().find("Longitude=-106,75"), std::string::npos);
    setFormatSettings(previous);
}

TEST_F(SettingsStore, UnwritableFileRaisesAndLeavesTheOldFileWhole) {
    TSettings missingFolder((folder_ / "no-such-folder" / "config.ini").string());
    try {
        missingFolder.SaveSetting("Top", 1);
        // Reached only if nothing was thrown. FAIL returns from the test and throws no
        // runtime_error by default, so the handler below does not mistake it for the expected
        // error.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + (folder_ / "no-such-folder" / "config.ini").string());
    }

    // A folder in the file's place cannot be replaced (this stops root too): it stays as it
    // was, and the writer leaves nothing behind.
    const fs::path blocked = folder_ / "blocked.ini";
    // The inner folder makes the blocked one non-empty, so it can be neither replaced by a rename
    // nor removed as an empty directory.
    fs::create_directories(blocked / "inside");
    TSettings blockedSettings(blocked.string());
    EXPECT_THROW(blockedSettings.SaveSetting("Top", 3), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    // The single entry is blocked.ini. No temporary file remains, and the first failed save did
    // not create its missing folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(SettingsStore, WriterRemovesOnlyWhatItCreated) {
    // Folders named like a temporary file of an earlier writer are neither in the way nor removed.
    writeFile("[]\r\nTop=1\r\n");
    // Occupies the obvious temporary name with a directory, so the save must succeed by another
    // route.
    fs::create_directory(file_ + ".tmp");
    TSettings settings(file_);
    settings.SaveSetting("Top", 3);
    EXPECT_EQ(readFile(), "[]\r\nTop=3\r\n");
    EXPECT_TRUE(fs::is_directory(file_ + ".tmp"));
}

}  // namespace
}  // namespace tx
