// Release version texts and the version record embedded in executables.
#include "core/net/version_compare.h"
#include "core/system/version_record.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tx {
namespace {

TEST(VersionCompare, MostSignificantDifferingPartDecides) {
    struct Case {
        const char* published;
        const char* running;
        bool newer;
    };
    const Case cases[] = {
        {"4.1.6.0", "4.1.5.19", true},        {"4.1.5.19", "4.1.5.19", false},
        {"4.0.9.0", "4.1.5.19", false},       {"4.1.5.20", "4.1.5.19", true},
        {"5.0.0.0", "4.9.9.99", true},        {"4.1.5.9", "4.1.5.19", false},  // numbers, not texts
        {"4.1.6.0\r\n", "4.1.5.19", true},  // trailing line break of the published file
        {"  4.1.5.19 \n", "4.1.5.19", false}, {"4.1.6.0.7", "4.1.5.19", true},  // parts after the fourth are not read
    };
    for (const Case& c : cases) EXPECT_EQ(isNewerVersion(c.published, c.running), c.newer) << c.published;
}

TEST(VersionCompare, MalformedVersionTextRaises) {
    const char* cases[] = {"4.1.5", "4.1.x.0", "", "4..5.0", "4.1.5.19beta", "<html>Not Found</html>"};
    for (const char* text : cases) EXPECT_THROW(isNewerVersion(text, "4.1.5.19"), std::runtime_error) << text;
    try {
        parseVersionNumber("4.1.5\n");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "The version '4.1.5' does not have four parts");
    }
}

std::string record(const std::string& lines) {
    return std::string(kVersionRecordBegin) + lines + std::string(kVersionRecordEnd);
}

TEST(VersionRecord, FoundAmongOtherBytes) {
    using namespace std::string_literals;
    // The marker alone (as the reading code holds it) comes first and does not count.
    const std::string bytes =
        "\x7f"
        "ELF\0\0"s +
        std::string(kVersionRecordBegin) + "\0\0junk"s +
        record("CompanyName=Ostrella\nFileVersion=4.1.5.19\nComments=a=b\n") + "\0tail"s;
    const auto data = findVersionRecord(bytes);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->CompanyName, "Ostrella");
    EXPECT_EQ(data->FileVersion, "4.1.5.19");
    EXPECT_EQ(data->Comments, "a=b");
    EXPECT_EQ(data->ProductName, "");
}

TEST(VersionRecord, AbsentOrMalformedRecordIsNotFound) {
    const std::string cases[] = {
        "plain data with no record",
        record("CompanyName=Ostrella"),                               // last line not ended
        record("Unknown=1\n"),                                        // not a field of the record
        std::string(kVersionRecordBegin) + "CompanyName=Ostrella\n",  // no end marker
    };
    for (const std::string& bytes : cases) EXPECT_FALSE(findVersionRecord(bytes)) << bytes;
}

}  // namespace
}  // namespace tx
