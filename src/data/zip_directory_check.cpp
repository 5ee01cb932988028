#include "data/zip_directory_check.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tx {
namespace {

constexpr std::uint32_t kEndRecord = 0x06054b50;
constexpr std::uint32_t kZip64Locator = 0x07064b50;
constexpr std::uint32_t kZip64EndRecord = 0x06064b50;
constexpr std::uint32_t kEntryHeader = 0x02014b50;
constexpr std::uint64_t kSearchedTail = 0xffff;  // minizip looks for the end record this far back
constexpr std::size_t kEntryHeaderSize = 46;
constexpr std::uint64_t kTooLargeFor32Bits = 0xffffffff;

std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

class ArchiveBytes {
public:
    explicit ArchiveBytes(const std::string& path) : in_(path, std::ios::binary | std::ios::ate) {
        if (in_) size_ = static_cast<std::uint64_t>(in_.tellg());
    }

    std::uint64_t size() const { return size_; }

    // `count` bytes from `offset`, or nothing when the file does not hold them all.
    std::optional<std::string> read(std::uint64_t offset, std::uint64_t count) {
        if (offset > size_ || count > size_ - offset) return std::nullopt;
        std::string bytes(count, '\0');
        in_.seekg(static_cast<std::streamoff>(offset));
        if (!in_.read(bytes.data(), static_cast<std::streamsize>(count))) return std::nullopt;
        return bytes;
    }

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

// The last place of `signature` in the file's tail, as minizip's backward search finds it;
// like minizip, a signature at the very start of the file does not count.
std::optional<std::uint64_t> lastSignature(std::string_view tail, std::uint64_t tailStart, std::uint32_t signature) {
    for (std::size_t at = tail.size() < 4 ? 0 : tail.size() - 3; at-- > 0;)
        if (littleEndian(tail, at, 4) == signature) {
            if (tailStart + at == 0) return std::nullopt;
            return tailStart + at;
        }
    return std::nullopt;
}

// The central directory as the end record describes it: its entry count and the bytes that
// end where the record (or the zip64 record) begins.
struct DirectoryPlace {
    std::uint64_t recordAt;
    std::uint64_t size;
    std::uint64_t offset;
    std::uint64_t entries;
};

// minizip prefers a zip64 record whose locator it finds and which carries its signature.
std::optional<DirectoryPlace> zip64Place(ArchiveBytes& file, std::string_view tail, std::uint64_t tailStart) {
    const auto locatorAt = lastSignature(tail, tailStart, kZip64Locator);
    if (!locatorAt) return std::nullopt;
    const auto locator = file.read(*locatorAt, 20);
    if (!locator || littleEndian(*locator, 4, 4) != 0 || littleEndian(*locator, 16, 4) != 1) return std::nullopt;
    const std::uint64_t recordAt = littleEndian(*locator, 8, 8);
    const auto signature = file.read(recordAt, 4);
    if (!signature || littleEndian(*signature, 0, 4) != kZip64EndRecord) return std::nullopt;
    const auto record = file.read(recordAt, 56);
    if (!record || littleEndian(*record, 16, 4) != 0 || littleEndian(*record, 20, 4) != 0 ||
        littleEndian(*record, 24, 8) != littleEndian(*record, 32, 8))
        throwDamagedZipDirectory();
    return DirectoryPlace{recordAt, littleEndian(*record, 40, 8), littleEndian(*record, 48, 8),
                          littleEndian(*record, 32, 8)};
}

DirectoryPlace endRecordPlace(ArchiveBytes& file, const std::string& archive, std::string_view tail,
                              std::uint64_t tailStart) {
    const auto recordAt = lastSignature(tail, tailStart, kEndRecord);
    if (!recordAt) throwNotAZipArchive(archive);
    const auto record = file.read(*recordAt, 22);
    if (!record) throwNotAZipArchive(archive);
    const std::uint64_t commentEnd = *recordAt + 22 + littleEndian(*record, 20, 2);
    if (littleEndian(*record, 4, 2) != 0 || littleEndian(*record, 6, 2) != 0 ||
        littleEndian(*record, 8, 2) != littleEndian(*record, 10, 2) || commentEnd > file.size())
        throwDamagedZipDirectory();
    return DirectoryPlace{*recordAt, littleEndian(*record, 12, 4), littleEndian(*record, 16, 4),
                          littleEndian(*record, 10, 2)};
}

// minizip reads a zip64 field's values for exactly the sizes and offset that the entry marks
// as too large for 32 bits, whatever the field's own length says; any other length would set
// it reading out of step with the field.
std::size_t zip64FieldSize(std::string_view header) {
    std::size_t size = 0;
    for (const std::size_t at : {24, 20, 42})  // uncompressed size, compressed size, local header offset
        if (littleEndian(header, at, 4) == kTooLargeFor32Bits) size += 8;
    return size;
}

bool isSoundExtraField(std::string_view extra, std::size_t zip64Size) {
    std::size_t at = 0;
    while (at < extra.size()) {
        if (extra.size() - at < 4) return false;
        const std::uint64_t id = littleEndian(extra, at, 2);
        const std::uint64_t size = littleEndian(extra, at + 2, 2);
        if (size > extra.size() - at - 4 || (id == 0x0001 && size != zip64Size)) return false;
        at += 4 + size;
    }
    return true;
}

}  // namespace

void checkZipDirectory(const std::string& archive) {
    ArchiveBytes file(archive);
    const std::uint64_t tailStart = file.size() - std::min(file.size(), kSearchedTail);
    const auto tail = file.read(tailStart, file.size() - tailStart);
    if (!tail) throwNotAZipArchive(archive);
    const auto zip64 = zip64Place(file, *tail, tailStart);
    const DirectoryPlace place = zip64 ? *zip64 : endRecordPlace(file, archive, *tail, tailStart);
    if (place.size > place.recordAt || place.offset > place.recordAt - place.size) throwDamagedZipDirectory();
    const auto directory = file.read(place.recordAt - place.size, place.size);
    if (!directory) throwDamagedZipDirectory();
    std::string_view rest = *directory;
    std::uint64_t entries = 0;
    for (; !rest.empty(); ++entries) {
        if (rest.size() < kEntryHeaderSize || littleEndian(rest, 0, 4) != kEntryHeader) throwDamagedZipDirectory();
        const std::size_t nameSize = littleEndian(rest, 28, 2);
        const std::size_t extraSize = littleEndian(rest, 30, 2);
        const std::size_t entrySize = kEntryHeaderSize + nameSize + extraSize + littleEndian(rest, 32, 2);
        if (entrySize > rest.size() ||
            !isSoundExtraField(rest.substr(kEntryHeaderSize + nameSize, extraSize), zip64FieldSize(rest)))
            throwDamagedZipDirectory();
        rest.remove_prefix(entrySize);
    }
    if (entries != place.entries) throwDamagedZipDirectory();
}

void throwNotAZipArchive(const std::string& archive) {
    throw std::runtime_error("The file \"" + archive + "\" is not a valid zip archive");
}

void throwDamagedZipDirectory() { throw std::runtime_error("The zip archive's directory is damaged"); }

}  // namespace tx
