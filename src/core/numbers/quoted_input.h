#pragma once
// Typed text as a message quotes it: a message must stay readable whatever was pasted into
// an edit (tens of thousands of characters, line breaks, direction overrides).
#include <string>
#include <string_view>

namespace tx {

inline constexpr std::size_t kQuotedCharacters = 64;

// The first `limit` characters of the UTF-8 text, "…" after a cut; control characters,
// bidirectional format characters and bytes that are not UTF-8 each shown as "?".
std::string quotedInput(std::string_view text, std::size_t limit = kQuotedCharacters);

// The same, keeping the last `limit` characters, "…" before a cut.
std::string quotedInputEnd(std::string_view text, std::size_t limit = kQuotedCharacters);

}  // namespace tx
