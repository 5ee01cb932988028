// The status-bar summary read from the solar bulletin.
#include "core/net/bulletin.h"

#include <gtest/gtest.h>

namespace tx {
namespace {

// The bulletin as the service publishes it: one "." in the file name on the first line and
// one in the header abbreviation, each value in its own sentence.
std::string bulletin(
    const std::string& kSentence = "The estimated planetary K-index at 1200 UTC on 01 January was 1.") {
    return ":Product: Geophysical Alert Message wwv.txt\n"
           ":Issued: 2024 Jan 01 1205 UTC\n"
           "# Prepared by the US Dept. of Commerce, NOAA, Space Weather Prediction Center\n"
           "#\n"
           "#          Geophysical Alert Message\n"
           "#\n"
           "Solar-terrestrial indices for 31 December follow.\n"
           "Solar flux 150 and estimated planetary A-index 5.\n" +
           kSentence +
           "\n\n"
           "Space weather for the past 24 hours has been minor.\n";
}

TEST(SolarBulletin, SummaryOfTheSampleBulletin) {
    EXPECT_EQ(solarStatusText(bulletin()), "SFI:150    A-Index:5   K-Index:1    2024 Jan 01 1205 UTC");
}

TEST(SolarBulletin, DecimalKIndexIsShownWhole) {
    EXPECT_EQ(solarStatusText(bulletin("The estimated planetary K-index at 1200 UTC on 01 January was 1.33.")),
              "SFI:150    A-Index:5   K-Index:1.33    2024 Jan 01 1205 UTC");
}

TEST(SolarBulletin, LineBreaksOfEitherKindAreAccepted) {
    std::string crlf;
    for (char c : bulletin()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(solarStatusText(crlf), "SFI:150    A-Index:5   K-Index:1    2024 Jan 01 1205 UTC");
}

TEST(SolarBulletin, ShortOrIncompleteBulletinsGiveTheFailureText) {
    const std::string full = bulletin();
    const std::string cases[] = {
        "",
        "14 characters.",                         // shorter than 15
        "fifteen chars..",                        // long enough, no values
        full.substr(0, full.find("Solar flux")),  // cut before the indices
        full.substr(0, full.find("K-index")),     // cut before the K-index
        full.substr(0, full.find(" was ") + 5),   // cut right after "was"
        bulletin("The estimated planetary K-index at 1200 UTC on 01 January was unknown."),
        full.substr(full.find('\n') + 30),  // no issue time
    };
    for (const std::string& text : cases) EXPECT_EQ(solarStatusText(text), kSolarDataNotAvailable) << text;
}

}  // namespace
}  // namespace tx
