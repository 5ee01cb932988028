#include "core/net/bulletin.h"

#include <cctype>
#include <optional>

namespace tx {
namespace {

constexpr std::size_t kShortestBulletin = 15;
constexpr std::size_t kIssueTimeLength = 20;  // "2024 Jan 01 1205 UTC"

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The text after the first `label`, blanks skipped; nullopt when the label is missing.
std::optional<std::string_view> after(std::string_view text, std::string_view label) {
    const std::size_t at = text.find(label);
    if (at == std::string_view::npos) return std::nullopt;
    text.remove_prefix(at + label.size());
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view leadingWord(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    return text.substr(0, end);
}

// Digits with an optional fraction; a full stop that ends the sentence is not part of it.
std::string_view leadingNumber(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && isDigit(text[end])) ++end;
    if (end > 0 && end + 1 < text.size() && text[end] == '.' && isDigit(text[end + 1])) {
        ++end;
        while (end < text.size() && isDigit(text[end])) ++end;
    }
    return text.substr(0, end);
}

std::string_view restOfLine(std::string_view text) {
    std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    return line;
}

}  // namespace

std::string solarStatusText(std::string_view bulletin) {
    if (bulletin.size() < kShortestBulletin) return kSolarDataNotAvailable;
    const auto issuedAt = after(bulletin, ":Issued:");
    const auto fluxAt = after(bulletin, "Solar flux");
    const auto aAt = after(bulletin, "A-index");
    // The K value is the one after "was" in the K-index line itself.
    const auto kLabel = bulletin.find("K-index");
    const auto kAt =
        kLabel == std::string_view::npos ? std::nullopt : after(restOfLine(bulletin.substr(kLabel)), " was ");
    if (!issuedAt || !fluxAt || !aAt || !kAt) return kSolarDataNotAvailable;

    const std::string_view issued = restOfLine(*issuedAt).substr(0, kIssueTimeLength);
    const std::string_view sfi = leadingWord(*fluxAt);
    const std::string_view a = leadingNumber(*aAt);
    const std::string_view k = leadingNumber(*kAt);
    if (issued.empty() || sfi.empty() || a.empty() || k.empty()) return kSolarDataNotAvailable;
    return "SFI:" + std::string(sfi) + "    A-Index:" + std::string(a) + "   K-Index:" + std::string(k) + "    " +
           std::string(issued);
}

}  // namespace tx
