#pragma once
// Replacing a file whole: a crash, a full disk or a failed write never leaves a torn file.
#include <stdexcept>
#include <string>
#include <string_view>

namespace tx {

// Raised when the file cannot be replaced; what() is the system's reason ("Permission denied").
class AtomicWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `content` to a newly created, uniquely named temporary file beside `path`, checks every
// write and flushes it to the disk, then renames it over `path` (a symbolic link there is
// replaced, never followed). On failure the old file stays as it was, and only the temporary
// file this call created is removed (never a file or folder that happens to have a similar name).
void writeFileAtomically(const std::string& path, std::string_view content);

}  // namespace tx
