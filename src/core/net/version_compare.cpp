#include "core/net/version_compare.h"

#include "core/numbers/quoted_input.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace tx {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

long long integerPart(std::string_view part, std::string_view whole) {
    long long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size())
        throw std::runtime_error("'" + quotedInput(part) + "' is not a valid integer value in the version '" +
                                 quotedInput(whole) + "'");
    return value;
}

}  // namespace

VersionNumber parseVersionNumber(std::string_view text) {
    const std::string_view whole = trimmed(text);
    VersionNumber number{};
    std::string_view rest = whole;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const std::size_t dot = rest.find('.');
        if (i + 1 < number.size() && dot == std::string_view::npos)
            throw std::runtime_error("The version '" + quotedInput(whole) + "' does not have four parts");
        number[i] = integerPart(rest.substr(0, dot), whole);
        rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
    }
    return number;
}

bool isNewerVersion(std::string_view published, std::string_view running) {
    // Lexicographic order of the parts is significance order.
    return parseVersionNumber(published) > parseVersionNumber(running);
}

}  // namespace tx
