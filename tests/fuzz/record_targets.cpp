// Fuzz targets of the texts the program fetches or finds: the solar bulletin, the published
// version and the version record embedded in a program file.
#include "core/net/bulletin.h"
#include "core/net/version_compare.h"
#include "core/system/version_record.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

#include <optional>

namespace tx::fuzz {
namespace {

std::optional<VersionNumber> versionOf(std::string_view text) {
    try {
        return parseVersionNumber(text);
    } catch (const std::runtime_error& error) {
        expectReadableMessage(error);
        return std::nullopt;
    }
}

std::string versionText(const VersionNumber& v) {
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." + std::to_string(v[3]);
}

}  // namespace

void solarBulletin(std::string_view input) {
    const std::string status = solarStatusText(input);
    expect(status == kSolarDataNotAvailable || status.starts_with("SFI:"), "an unexpected status text");
    expect(status.find_first_of("\r\n") == std::string::npos, "a status text of more than one line");
}

void versionCompare(std::string_view input) {
    // The first byte splits the rest into the published and the running version.
    const std::string_view text = input.empty() ? input : input.substr(1);
    const std::size_t split = input.empty() ? 0 : static_cast<unsigned char>(input.front()) % (text.size() + 1);
    const std::string_view published = text.substr(0, split);
    const std::string_view running = text.substr(split);
    const auto a = versionOf(published);
    const auto b = versionOf(running);
    if (a) expect(versionOf(versionText(*a)) == a, "'" + versionText(*a) + "' reads back differently");
    if (!a || !b) return;
    const bool newer = isNewerVersion(published, running);
    const bool older = isNewerVersion(running, published);
    expect(!(newer && older), "each version is newer than the other");
    expect(newer || older || *a == *b, "two different versions compare equal");
}

void versionRecord(std::string_view input) {
    const auto record = findVersionRecord(input);
    if (!record) return;
    for (const std::string* field : {&record->CompanyName, &record->FileVersion, &record->ProductVersion,
                                     &record->Comments, &record->SpecialBuild})
        expect(field->find('\n') == std::string::npos, "a field runs over its line");
}

}  // namespace tx::fuzz
