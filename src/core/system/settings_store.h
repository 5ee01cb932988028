#pragma once
// The program's settings: one INI file, every key in the section whose name is empty.
// Each call reads or writes the file at once, so a saved value is seen by the next read.
// A write replaces the file atomically (temporary file in the same folder, then rename).
#include <optional>
#include <string>

namespace tx {

class TSettings {
public:
    explicit TSettings(std::string configFile);

    std::string GetSetting(const std::string& key, const std::string& defaultValue) const;
    std::string GetSetting(const std::string& key, const char* defaultValue) const;
    int GetSetting(const std::string& key, int defaultValue) const;
    bool GetSetting(const std::string& key, bool defaultValue) const;
    // Throws std::runtime_error when the stored text is not a number.
    double GetSetting(const std::string& key, double defaultValue) const;

    // Each throws std::runtime_error("Unable to write to <path>") when the file cannot be written.
    void SaveSetting(const std::string& key, const std::string& value);
    void SaveSetting(const std::string& key, const char* value);
    void SaveSetting(const std::string& key, int value);
    void SaveSetting(const std::string& key, bool value);
    void SaveSetting(const std::string& key, double value);

    const std::string& fileName() const { return file_; }

private:
    std::optional<std::string> read(const std::string& key) const;
    void write(const std::string& key, const std::string& value);

    std::string file_;
};

// Integer text as the settings store reads it: decimal, or hexadecimal after "0x" or "$".
std::optional<int> parseSettingInteger(const std::string& text);

}  // namespace tx
