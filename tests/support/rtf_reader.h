#pragma once
// A small RTF reader for tests: the text of a document as lines, one per \par. It knows
// groups, control words with their delimiter rules, \tab, \uN with the \ucN fallback
// count, the escaped \ { } and \'hh, and skips the font table. It shares nothing with the
// program's writer, so a test that reads back what the program wrote checks the writer.
#include <string>
#include <vector>

namespace tx::test {

// Lines as UTF-8. Throws std::runtime_error on malformed input (an unbalanced group, a
// truncated escape, text after the document's closing brace).
std::vector<std::string> readRtfLines(const std::string& rtf);

}  // namespace tx::test
