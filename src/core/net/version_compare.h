#pragma once
// Release versions: four dot-separated integers, compared part by part.
#include <array>
#include <string_view>

namespace tx {

using VersionNumber = std::array<long long, 4>;

// Blanks and line breaks around the text are ignored; the first four parts must be integers
// (further parts are not read). Throws std::runtime_error naming the text otherwise.
VersionNumber parseVersionNumber(std::string_view text);

// Whether `published` is newer than `running`: the most significant part that differs
// decides. Throws as parseVersionNumber.
bool isNewerVersion(std::string_view published, std::string_view running);

}  // namespace tx
