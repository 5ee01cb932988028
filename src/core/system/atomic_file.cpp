#include "core/system/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace tx {
namespace {

// Creates a temporary file that did not exist before ("x": exclusive creation), so the writer
// owns whatever it later removes.
std::FILE* createTemporary(const std::string& path, std::string& temporary) {
    std::random_device entropy;
    std::mt19937_64 pick(entropy());
    const char* const digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + ".";
        for (int i = 0; i < 8; ++i) temporary += digits[pick() % 36];
        temporary += ".tmp";
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
        if (errno != EEXIST) break;
    }
    throw AtomicWriteError(std::strerror(errno));
}

}  // namespace

void writeFileAtomically(const std::string& path, std::string_view content) {
    std::string temporary;
    std::FILE* file = createTemporary(path, temporary);
    const bool written =
        std::fwrite(content.data(), 1, content.size(), file) == content.size() && std::fflush(file) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        const int reason = written ? errno : writeError;
        std::remove(temporary.c_str());
        throw AtomicWriteError(std::strerror(reason));
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(temporary.c_str());
        throw AtomicWriteError(std::strerror(reason));
    }
}

}  // namespace tx
