#include "core/documents/rtf_writer.h"

#include <cstdint>
#include <string_view>

namespace tx {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `pos` and advances past it.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (byte(pos++) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return cp < kSmallest[extra] || cp > 0x10FFFF || surrogate ? kReplacement : cp;
}

// \uN takes a signed 16-bit N; "?" is the one-character fallback that \uc1 announces.
void appendUnicodeUnit(std::string& out, char32_t unit) {
    const int n = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
    out += "\\u" + std::to_string(n) + "?";
}

void appendCodePoint(std::string& out, char32_t cp) {
    if (cp == '\\' || cp == '{' || cp == '}') {
        out += '\\';
        out += static_cast<char>(cp);
    } else if (cp == '\t') {
        out += "\\tab ";
    } else if (cp >= 0x20 && cp < 0x7F) {
        out += static_cast<char>(cp);
    } else if (cp > 0xFFFF) {
        const char32_t v = cp - 0x10000;
        appendUnicodeUnit(out, 0xD800 + (v >> 10));
        appendUnicodeUnit(out, 0xDC00 + (v & 0x3FF));
    } else {
        appendUnicodeUnit(out, cp);
    }
}

}  // namespace

std::string rtfFromLines(const std::vector<std::string>& utf8Lines) {
    std::string out = "{\\rtf1\\ansi\\deff0\\uc1{\\fonttbl{\\f0\\fmodern Courier New;}}\n\\f0\\fs20 ";
    for (const std::string& line : utf8Lines) {
        for (std::size_t pos = 0; pos < line.size();) appendCodePoint(out, nextCodePoint(line, pos));
        // The line break only ends the control word; RTF readers ignore it.
        out += "\\par\n";
    }
    out += "}\n";
    return out;
}

}  // namespace tx
