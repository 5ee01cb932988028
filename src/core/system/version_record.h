#pragma once
// The version record that the build embeds in each program, and finding it in the bytes of
// an executable file.
//
// Layout: kVersionRecordBegin, then one "Name=Value" line ('\n'-ended) per field that has a
// value, then kVersionRecordEnd. The begin marker may occur elsewhere in a file (the marker
// text itself); only an occurrence followed by well-formed lines and the end marker counts.
#include <optional>
#include <string>
#include <string_view>

namespace tx {

inline constexpr std::string_view kVersionRecordBegin = "<TellurixVersionRecord>\n";
inline constexpr std::string_view kVersionRecordEnd = "</TellurixVersionRecord>";

struct TEXEVersionData {
    std::string CompanyName;
    std::string FileDescription;
    std::string FileVersion;
    std::string InternalName;
    std::string LegalCopyright;
    std::string LegalTrademarks;
    std::string OriginalFileName;
    std::string ProductName;
    std::string ProductVersion;
    std::string Comments;
    std::string PrivateBuild;
    std::string SpecialBuild;
};

// The first well-formed record in `bytes`; fields it does not name stay empty.
std::optional<TEXEVersionData> findVersionRecord(std::string_view bytes);

}  // namespace tx
