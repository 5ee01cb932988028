#include "fuzz/fuzz_support.h"

#include "fuzz/fuzz_targets.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tx::fuzz {

void expect(bool holds, const std::string& what) {
    if (!holds) throw FuzzFinding(what);
}

ScopedSeparator::ScopedSeparator(char decimal) : previous_(formatSettings()) {
    FormatSettings settings = previous_;
    settings.decimalSeparator = decimal;
    settings.thousandSeparator = decimal == ',' ? '.' : ',';
    setFormatSettings(settings);
}

ScopedSeparator::~ScopedSeparator() { setFormatSettings(previous_); }

char separatorOf(std::string_view input) { return !input.empty() && (input.front() & 1) ? ',' : '.'; }

void expectReadableMessage(const std::exception& error) {
    const std::string_view message = error.what();
    // 64 characters of up to four bytes, "…" twice, and the message's own words.
    expect(message.size() <= 64 * 4 + 6 + 120, "a message of " + std::to_string(message.size()) + " bytes");
    for (const char c : message)
        expect(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a control character in a message");
}

double takeDouble(std::string_view& input) {
    double value = 0;
    const std::size_t n = std::min(sizeof value, input.size());
    std::memcpy(&value, input.data(), n);
    input.remove_prefix(n);
    return value;
}

std::string_view textOf(std::string_view input) { return input.empty() ? input : input.substr(1); }

}  // namespace tx::fuzz
