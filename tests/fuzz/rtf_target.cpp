// Fuzz target of the RTF writer: any lines, read back by the tests' own RTF reader, which
// shares no code with the writer. The input's first byte separates its lines.
#include "core/documents/rtf_writer.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"
#include "support/rtf_reader.h"

#include <algorithm>
#include <vector>

namespace tx::fuzz {
namespace {

// The length of the well-formed UTF-8 sequence at `at` (the Unicode standard's table of
// well-formed byte sequences), 0 when none starts there.
std::size_t wellFormedLength(std::string_view text, std::size_t at) {
    struct Row {
        unsigned char leadLow, leadHigh, secondLow, secondHigh;
        std::size_t length;
    };
    static constexpr Row kRows[] = {
        {0x00, 0x7F, 0, 0, 1},       {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
        {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
        {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
    };
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (const Row& row : kRows) {
        if (byte(at) < row.leadLow || byte(at) > row.leadHigh) continue;
        if (row.length == 1) return 1;
        if (text.size() - at < row.length || byte(at + 1) < row.secondLow || byte(at + 1) > row.secondHigh) return 0;
        for (std::size_t i = 2; i < row.length; ++i)
            if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
        return row.length;
    }
    return 0;
}

struct Characters {
    std::string kept;  // the well-formed characters other than U+FFFD
    bool wellFormed = true;
};

Characters charactersOf(std::string_view text) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    Characters characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = wellFormedLength(text, at);
        if (length == 0) {
            characters.wellFormed = false;
            ++at;
            continue;
        }
        if (text.substr(at, length) != kReplacement) characters.kept += text.substr(at, length);
        at += length;
    }
    return characters;
}

std::vector<std::string> splitLines(std::string_view text, char separator) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

void rtfWriter(std::string_view input) {
    const std::vector<std::string> lines = splitLines(textOf(input), input.empty() ? '\n' : input.front());
    const std::string rtf = rtfFromLines(lines);
    expect(std::all_of(rtf.begin(), rtf.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }),
           "the document is not 7-bit");
    std::vector<std::string> readBack;
    try {
        readBack = test::readRtfLines(rtf);
    } catch (const std::runtime_error& error) {
        expect(false, std::string("the reader refuses the document: ") + error.what());
    }
    expect(readBack.size() == lines.size(),
           "the document has " + std::to_string(readBack.size()) + " lines, not " + std::to_string(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Characters written = charactersOf(lines[i]);
        if (written.wellFormed) {
            expect(readBack[i] == lines[i], "line " + std::to_string(i + 1) + " reads back changed");
            continue;
        }
        // Malformed UTF-8 reads back as U+FFFD; every well-formed character around it stays.
        const Characters read = charactersOf(readBack[i]);
        expect(read.wellFormed && read.kept == written.kept && readBack[i].find("\xEF\xBF\xBD") != std::string::npos,
               "line " + std::to_string(i + 1) + " with malformed UTF-8 reads back changed");
    }
}

}  // namespace tx::fuzz
