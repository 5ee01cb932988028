#pragma once
// Unpacking a zip archive with minizip, refusing any entry that would land outside the
// target folder.
#include <string>
#include <vector>

namespace tx {

// Names of the archive's entries in archive order. Throws std::runtime_error when the file
// cannot be read as a zip archive or its central directory does not hold together.
std::vector<std::string> zipEntryNames(const std::string& archive);

// Extracts every entry into `folder` (which must exist), replacing files of the same name.
// All names are checked before anything is written: an absolute name or one with a ".."
// part throws and writes nothing. Each file is written under a temporary name and renamed
// when complete, so a damaged entry never leaves a partial file under its own name.
void extractZip(const std::string& archive, const std::string& folder);

}  // namespace tx
