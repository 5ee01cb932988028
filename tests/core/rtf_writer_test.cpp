// The RTF writer: a 7-bit document whose lines an independent reader gets back exactly,
// blanks, tabs, RTF's own special characters and characters beyond ASCII included.
#include "core/documents/rtf_writer.h"
#include "support/rtf_reader.h"

#include <gtest/gtest.h>

namespace tx {
namespace {

TEST(RtfWriter, HeaderFontAndEscapes) {
    const std::string rtf = rtfFromLines({"a\\b{c}", "\t1.000\t\t2"});
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix check.
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\deff0\\uc1{\\fonttbl{\\f0\\fmodern Courier New;}}", 0), 0u);
    EXPECT_NE(rtf.find("a\\\\b\\{c\\}\\par"), std::string::npos);
    // The blank after \tab ends the control word and is not text. Without it, "\tab1.000" would
    // take the 1 as the parameter of the word.
    EXPECT_NE(rtf.find("\\tab 1.000\\tab \\tab 2\\par"), std::string::npos);
}

TEST(RtfWriter, NonAsciiAsSignedUnicodeEscapes) {
    // U+03A9 = 937; U+FFFD = 65533 -> -3; U+1D70E (mathematical sigma) -> D835 DF0E.
    const std::string rtf = rtfFromLines({"50 \u03a9", "\xef\xbf\xbd", "\U0001D70E", "\xff"});
    EXPECT_NE(rtf.find("50 \\u937?\\par"), std::string::npos);
    EXPECT_NE(rtf.find("\\u-3?\\par"), std::string::npos);
    // The parameter is a signed 16-bit number: D835 is 55349 - 65536 = -10187, and DF0E is 57102 -
    // 65536 = -8434.
    EXPECT_NE(rtf.find("\\u-10187?\\u-8434?\\par"), std::string::npos);
    // Where char is signed, a byte from 0x80 up is negative and would pass the comparison without
    // the cast.
    for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80u);
}

TEST(RtfWriter, ReadsBackLineForLine) {
    // The last line begins with a digit, which must not be absorbed by the control word written
    // before it.
    const std::vector<std::string> lines{"1/4 Wave Vertical Antenna",
                                         "",
                                         std::string(20, ' ') + "0.00           0.10",
                                         "Frequency\tLength (ft)  ",
                                         "{braces} and \\back\\slashes\\",
                                         "\tDiameter \u00f8 = 10 mm",
                                         "Zc_feed = 60.8 \u03a9 \U0001D70E end",
                                         "  leading and trailing  ",
                                         "9 digits after a word"};
    EXPECT_EQ(test::readRtfLines(rtfFromLines(lines)), lines);
    // No lines must read back as no lines, distinct from the single empty line in the list above.
    EXPECT_EQ(test::readRtfLines(rtfFromLines({})), std::vector<std::string>{});
}

}  // namespace
}  // namespace tx
