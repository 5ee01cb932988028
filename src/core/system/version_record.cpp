/*
 * Searches raw bytes for the begin marker, cuts a bounded window after it, and hands the text
 * before the end marker to a strict line parser. A candidate that fails at either step is dropped
 * whole, and the search goes on behind it. The first candidate that parses ends the search.
 */
#include "core/system/version_record.h"

#include <algorithm>
#include <array>
#include <functional>

namespace tx {
namespace {

// Counted from the end of the begin marker and includes the 24-byte end marker, so the lines
// between may take 4072 bytes at most.
constexpr std::size_t kLongestRecord = 4096;

using Field = std::string TEXEVersionData::*;
constexpr std::array<std::pair<std::string_view, Field>, 12> kFields{{
    {"CompanyName", &TEXEVersionData::CompanyName},
    {"FileDescription", &TEXEVersionData::FileDescription},
    {"FileVersion", &TEXEVersionData::FileVersion},
    {"InternalName", &TEXEVersionData::InternalName},
    {"LegalCopyright", &TEXEVersionData::LegalCopyright},
    {"LegalTrademarks", &TEXEVersionData::LegalTrademarks},
    {"OriginalFileName", &TEXEVersionData::OriginalFileName},
    {"ProductName", &TEXEVersionData::ProductName},
    {"ProductVersion", &TEXEVersionData::ProductVersion},
    {"Comments", &TEXEVersionData::Comments},
    {"PrivateBuild", &TEXEVersionData::PrivateBuild},
    {"SpecialBuild", &TEXEVersionData::SpecialBuild},
}};

// Reads the lines between the markers; nullopt for anything but "Name=Value" lines.
std::optional<TEXEVersionData> parseBody(std::string_view body) {
    // An empty body skips the loop and yields a record with every field empty, not nullopt.
    TEXEVersionData data;
    while (!body.empty()) {
        const std::size_t end = body.find('\n');
        // The last line needs its '\n' too: "Comments=x" directly before the end marker rejects
        // the record.
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = body.substr(0, end);
        body.remove_prefix(end + 1);
        // The first '=' splits the line, so "Comments=a=b" stores "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || line.find('\0') != std::string_view::npos) return std::nullopt;
        const auto* field = std::find_if(kFields.begin(), kFields.end(),
                                         [&](const auto& f) { return f.first == line.substr(0, equals); });
        if (field == kFields.end()) return std::nullopt;
        // A name that occurs twice keeps its later value.
        data.*(field->second) = std::string(line.substr(equals + 1));
    }
    return data;
}

}  // namespace

std::optional<TEXEVersionData> findVersionRecord(std::string_view bytes) {
    const std::boyer_moore_horspool_searcher searcher(kVersionRecordBegin.begin(), kVersionRecordBegin.end());
    auto from = bytes.begin();
    while (true) {
        const auto found = std::search(from, bytes.end(), searcher);
        if (found == bytes.end()) return std::nullopt;
        const std::size_t bodyStart = static_cast<std::size_t>(found - bytes.begin()) + kVersionRecordBegin.size();
        const std::string_view window = bytes.substr(bodyStart, kLongestRecord);
        const std::size_t end = window.find(kVersionRecordEnd);
        if (end != std::string_view::npos)
            if (auto data = parseBody(window.substr(0, end))) return data;
        // Moves one byte past the failed marker's start, not past its window, so a real record
        // beginning inside that window is still found.
        from = found + 1;
    }
}

}  // namespace tx
