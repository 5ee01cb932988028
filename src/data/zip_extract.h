#pragma once
// Unpacking one entry of a zip archive with minizip, within limits on the archive's directory
// and the entry's size.
#include <cstdint>
#include <string>

namespace tx {

struct ZipLimits {
    std::uint64_t maxEntries;     // entries the archive's directory may hold
    std::uint64_t maxEntryBytes;  // bytes the entry may declare (and so inflate to)
};

// Writes the entry named `name` (exactly, at the archive's root) to the file `target`, under
// a temporary name beside it renamed to `target` when the entry is whole; no other entry is
// read. Throws std::runtime_error, leaving no file behind, when the file cannot be read as a
// zip archive or its directory does not hold together, holds more entries than the limit,
// lacks the entry or declares it larger than the limit, when the entry is damaged (also one
// that inflates past its declared size) or the file cannot be written.
void extractZipEntry(const std::string& archive, const std::string& name, const std::string& target,
                     const ZipLimits& limits);

}  // namespace tx
