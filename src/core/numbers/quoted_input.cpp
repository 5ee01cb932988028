#include "core/numbers/quoted_input.h"

#include <vector>

namespace tx {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// Length of the UTF-8 sequence at the front of `text` and its code point; 0 when the bytes
// there are no well-formed sequence.
std::size_t decode(std::string_view text, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) return codePoint = lead, 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, codePoint = lead & 0x1F, min = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, codePoint = lead & 0x0F, min = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, codePoint = lead & 0x07, min = 0x10000;
    else
        return 0;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (codePoint < min || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) return 0;
    return length;
}

bool isShownAsQuestionMark(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The text as shown characters, each a printable UTF-8 sequence or "?".
std::vector<std::string_view> shownCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = decode(text, c);
        const bool shown = length > 0 && !isShownAsQuestionMark(c);
        characters.push_back(shown ? text.substr(0, length) : "?");
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string joined(const std::vector<std::string_view>& characters, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) out += characters[i];
    return out;
}

}  // namespace

std::string quotedInput(std::string_view text, std::size_t limit) {
    const auto characters = shownCharacters(text.substr(0, 4 * (limit + 1)));
    if (characters.size() <= limit && text.size() <= 4 * (limit + 1)) return joined(characters, 0, characters.size());
    return joined(characters, 0, std::min(limit, characters.size())) + std::string(kEllipsis);
}

std::string quotedInputEnd(std::string_view text, std::size_t limit) {
    const std::size_t window = 4 * (limit + 1);
    const bool cutBefore = text.size() > window;
    // Starting mid-sequence only turns the window's first bytes into "?", which the cut drops.
    const auto characters = shownCharacters(cutBefore ? text.substr(text.size() - window) : text);
    if (!cutBefore && characters.size() <= limit) return joined(characters, 0, characters.size());
    return std::string(kEllipsis) +
           joined(characters, characters.size() - std::min(limit, characters.size()), characters.size());
}

}  // namespace tx
