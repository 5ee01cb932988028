#include "core/system/settings_store.h"

#include "core/numbers/numbers.h"
#include "core/system/atomic_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tx {
namespace {

std::string lowerCase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::vector<std::string> readLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool isSectionHeader(std::string_view line) {
    line = trimBlanks(line);
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

bool isUnnamedSection(std::string_view line) {
    return trimBlanks(trimBlanks(line).substr(1, trimBlanks(line).size() - 2)).empty();
}

// The key of a "key=value" line, compared without case as INI files are.
std::optional<std::string> keyOf(const std::string& line) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    return lowerCase(trimBlanks(std::string_view(line).substr(0, eq)));
}

// Where the key's line and the unnamed section are in the file's lines.
struct Location {
    std::optional<size_t> sectionHeader;
    std::optional<size_t> keyLine;
    size_t sectionEnd = 0;
};

Location locate(const std::vector<std::string>& lines, const std::string& key) {
    Location where;
    const std::string wanted = lowerCase(key);
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (isSectionHeader(lines[i])) {
            if (inSection) break;
            inSection = isUnnamedSection(lines[i]);
            if (inSection) where.sectionHeader = i;
            continue;
        }
        if (!inSection) continue;
        where.sectionEnd = i + 1;
        if (!where.keyLine && keyOf(lines[i]) == wanted) where.keyLine = i;
    }
    if (where.sectionHeader && where.sectionEnd == 0) where.sectionEnd = *where.sectionHeader + 1;
    return where;
}

void writeAtomically(const std::string& file, const std::vector<std::string>& lines) {
    std::string content;
    for (const auto& line : lines) content += line + "\r\n";
    try {
        writeFileAtomically(file, content);
    } catch (const AtomicWriteError&) {
        throw std::runtime_error("Unable to write to " + file);
    }
}

}  // namespace

std::optional<int> parseSettingInteger(const std::string& text) {
    std::string_view t = trimBlanks(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) negative = t.front() == '-', t.remove_prefix(1);
    int base = 10;
    if (t.starts_with("0x") || t.starts_with("0X"))
        base = 16, t.remove_prefix(2);
    else if (t.starts_with("$"))
        base = 16, t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, base);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

TSettings::TSettings(std::string configFile) : file_(std::move(configFile)) {}

std::optional<std::string> TSettings::read(const std::string& key) const {
    const auto lines = readLines(file_);
    const Location where = locate(lines, key);
    if (!where.keyLine) return std::nullopt;
    const std::string& line = lines[*where.keyLine];
    return std::string(trimBlanks(std::string_view(line).substr(line.find('=') + 1)));
}

void TSettings::write(const std::string& key, const std::string& value) {
    auto lines = readLines(file_);
    const Location where = locate(lines, key);
    const std::string entry = key + "=" + value;
    if (where.keyLine) {
        lines[*where.keyLine] = entry;
    } else if (where.sectionHeader) {
        lines.insert(lines.begin() + static_cast<long>(where.sectionEnd), entry);
    } else {
        lines.insert(lines.begin(), {"[]", entry});
    }
    writeAtomically(file_, lines);
}

std::string TSettings::GetSetting(const std::string& key, const std::string& defaultValue) const {
    return read(key).value_or(defaultValue);
}

std::string TSettings::GetSetting(const std::string& key, const char* defaultValue) const {
    return GetSetting(key, std::string(defaultValue));
}

int TSettings::GetSetting(const std::string& key, int defaultValue) const {
    const auto text = read(key);
    if (!text) return defaultValue;
    return parseSettingInteger(*text).value_or(defaultValue);
}

bool TSettings::GetSetting(const std::string& key, bool defaultValue) const {
    const auto text = read(key);
    if (!text) return defaultValue;
    const auto value = parseSettingInteger(*text);
    return value ? *value != 0 : defaultValue;
}

double TSettings::GetSetting(const std::string& key, double defaultValue) const {
    const std::string text = read(key).value_or(formatGeneral(defaultValue));
    const auto value = parseDouble(text);
    if (!value) throw std::runtime_error("'" + text + "' is not a valid floating point value");
    return *value;
}

void TSettings::SaveSetting(const std::string& key, const std::string& value) { write(key, value); }
void TSettings::SaveSetting(const std::string& key, const char* value) { write(key, value); }
void TSettings::SaveSetting(const std::string& key, int value) { write(key, std::to_string(value)); }
void TSettings::SaveSetting(const std::string& key, bool value) { write(key, value ? "1" : "0"); }
void TSettings::SaveSetting(const std::string& key, double value) { write(key, formatGeneral(value)); }

}  // namespace tx
