#include "data/zip_windowed_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tx {
namespace {

class WindowedFile {
public:
    explicit WindowedFile(std::FILE* file) : file_(file), window_(kWindowSize) {
        if (std::fseek(file_, 0, SEEK_END) == 0) {
            const long end = std::ftell(file_);
            size_ = end > 0 ? static_cast<std::uint64_t>(end) : 0;
        }
    }
    ~WindowedFile() { std::fclose(file_); }
    WindowedFile(const WindowedFile&) = delete;
    WindowedFile& operator=(const WindowedFile&) = delete;

    std::uint64_t read(char* out, std::uint64_t count) {
        std::uint64_t done = 0;
        while (done < count && position_ < size_) {
            if (position_ < windowStart_ || position_ >= windowStart_ + windowFill_) {
                if (!fillWindowAtPosition()) break;
            }
            const std::uint64_t at = position_ - windowStart_;
            const std::uint64_t take = std::min(count - done, windowFill_ - at);
            std::memcpy(out + done, window_.data() + at, take);
            done += take;
            position_ += take;
        }
        return done;
    }

    // As fseek: a position before the start fails, one past the end does not. minizip passes
    // a backward step as an unsigned offset that wraps around.
    bool seek(std::uint64_t offset, int origin) {
        const std::uint64_t base = origin == ZLIB_FILEFUNC_SEEK_CUR   ? position_
                                   : origin == ZLIB_FILEFUNC_SEEK_END ? size_
                                                                      : 0;
        const std::uint64_t target = base + offset;
        const bool backward = offset > static_cast<std::uint64_t>(INT64_MAX);
        if (backward ? target > base : (target < base || target > static_cast<std::uint64_t>(INT64_MAX))) return false;
        position_ = target;
        return true;
    }

    std::uint64_t tell() const { return position_; }

private:
    static constexpr std::size_t kWindowSize = 64 * 1024;

    bool fillWindowAtPosition() {
        if (std::fseek(file_, static_cast<long>(position_), SEEK_SET) != 0) return false;
        windowStart_ = position_;
        windowFill_ = std::fread(window_.data(), 1, window_.size(), file_);
        return windowFill_ > 0;
    }

    std::FILE* file_;
    std::vector<char> window_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
    std::uint64_t windowStart_ = 0;
    std::uint64_t windowFill_ = 0;
};

WindowedFile* fileOf(voidpf stream) { return static_cast<WindowedFile*>(stream); }

voidpf ZCALLBACK openFile(voidpf, const void* path, int mode) {
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
    std::FILE* file = std::fopen(static_cast<const char*>(path), "rb");
    return file ? new WindowedFile(file) : nullptr;
}

uLong ZCALLBACK readFile(voidpf, voidpf stream, void* buffer, uLong size) {
    return static_cast<uLong>(fileOf(stream)->read(static_cast<char*>(buffer), size));
}

uLong ZCALLBACK writeFile(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK tellFile(voidpf, voidpf stream) { return fileOf(stream)->tell(); }

long ZCALLBACK seekFile(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    return fileOf(stream)->seek(offset, origin) ? 0 : -1;
}

int ZCALLBACK closeFile(voidpf, voidpf stream) {
    delete fileOf(stream);
    return 0;
}

int ZCALLBACK fileError(voidpf, voidpf) { return 0; }

}  // namespace

zlib_filefunc64_def windowedFileFunctions() {
    return {openFile, readFile, writeFile, tellFile, seekFile, closeFile, fileError, nullptr};
}

}  // namespace tx
