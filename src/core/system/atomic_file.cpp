#include "core/system/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace tx {
namespace {

[[noreturn]] void fail(int reason) { throw AtomicWriteError(std::strerror(reason)); }

// Creates a temporary file that did not exist before (O_EXCL), so the writer owns whatever it
// later removes. Its name is short and hidden in the target's folder: a target name as long as
// the file system allows still leaves room for it.
int createTemporary(const std::string& path, std::string& temporary) {
    std::random_device entropy;
    std::mt19937_64 pick(entropy());
    const char* const digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + ".tellurix-";
        for (int i = 0; i < 8; ++i) temporary += digits[pick() % 36];
        temporary += ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    fail(errno);
}

// Every byte reaches the file, and the file reaches the disk: a full disk shows here, before
// the rename, even on file systems that allocate late.
bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return ::fsync(fd) == 0;
}

}  // namespace

void writeFileAtomically(const std::string& path, std::string_view content) {
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    const bool written = writeAll(fd, content);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int reason = written ? errno : writeError;
        std::remove(temporary.c_str());
        fail(reason);
    }
    // rename() replaces a symbolic link at `path` itself, never the file it points to.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(temporary.c_str());
        fail(reason);
    }
}

}  // namespace tx
