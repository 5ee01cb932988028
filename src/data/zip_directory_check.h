#pragma once
// The central directory of a zip archive, checked before minizip walks it. minizip trusts
// every length it reads there: an entry claiming 64 KiB of extra field in a 241-byte file
// makes it seek and fail through the missing bytes four at a time, for seconds per entry.
#include <string>

namespace tx {

// Finds the end record where minizip finds it and accepts the directory only when every
// entry header, its name, extra field (record by record) and comment lie inside it, in the
// order minizip reads them. Throws std::runtime_error: "not a valid zip archive" when there
// is no end record, "directory is damaged" when the directory does not hold together.
void checkZipDirectory(const std::string& archive);

[[noreturn]] void throwNotAZipArchive(const std::string& archive);
[[noreturn]] void throwDamagedZipDirectory();

}  // namespace tx
