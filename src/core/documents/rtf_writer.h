#pragma once
// A plain-text report as a rich-text (RTF) file: one monospace font, one paragraph per
// line, blanks and tabs kept. The output is 7-bit: characters beyond ASCII are written as
// Unicode escapes, so any RTF reader shows them whatever its code page.
#include <string>
#include <vector>

namespace tx {

// The RTF document of the given UTF-8 lines (malformed UTF-8 reads as U+FFFD).
std::string rtfFromLines(const std::vector<std::string>& utf8Lines);

}  // namespace tx
