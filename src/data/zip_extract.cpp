#include "data/zip_extract.h"

#include "data/zip_directory_check.h"
#include "data/zip_windowed_file.h"

#include <minizip/unzip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace tx {
namespace {

namespace fs = std::filesystem;

struct ZipCloser {
    void operator()(void* zip) const { unzClose(zip); }
};
using ZipHandle = std::unique_ptr<void, ZipCloser>;

ZipHandle openArchive(const std::string& archive) {
    checkZipDirectory(archive);
    zlib_filefunc64_def files = windowedFileFunctions();
    ZipHandle zip(unzOpen2_64(archive.c_str(), &files));
    if (!zip) throwNotAZipArchive(archive);
    return zip;
}

// Makes the entry `name` current and returns its declared size, after the archive-wide limits.
std::uint64_t locateEntry(void* zip, const std::string& archive, const std::string& name, const ZipLimits& limits) {
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) throwDamagedZipDirectory();
    if (global.number_entry > limits.maxEntries)
        throw std::runtime_error("The archive \"" + archive + "\" holds more than " +
                                 std::to_string(limits.maxEntries) + " entries");
    if (unzLocateFile(zip, name.c_str(), 1) != UNZ_OK)
        throw std::runtime_error("The archive \"" + archive + "\" does not contain " + name);
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) throwDamagedZipDirectory();
    return info.uncompressed_size;
}

// Inflates the current entry into `partial`; false when it is damaged or cannot be written.
// minizip reads no more than the entry's declared size, which the caller has bounded.
bool inflateCurrentEntry(void* zip, const fs::path& partial) {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("Cannot create file \"" + partial.string() + "\"");
    char buffer[64 * 1024];
    int read = 0;
    while ((read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
        if (!out.write(buffer, read)) return false;
    out.close();
    return read == 0 && out.good();
}

}  // namespace

void extractZipEntry(const std::string& archive, const std::string& name, const std::string& target,
                     const ZipLimits& limits) {
    const ZipHandle zip = openArchive(archive);
    if (locateEntry(zip.get(), archive, name, limits) > limits.maxEntryBytes)
        throw std::runtime_error("The archive entry \"" + name + "\" is larger than " +
                                 std::to_string(limits.maxEntryBytes) + " bytes");
    if (unzOpenCurrentFile(zip.get()) != UNZ_OK)
        throw std::runtime_error("The archive entry \"" + name + "\" cannot be read");
    const fs::path partial = target + ".part";
    bool complete = false;
    try {
        complete = inflateCurrentEntry(zip.get(), partial);
    } catch (...) {
        unzCloseCurrentFile(zip.get());
        fs::remove(partial);
        throw;
    }
    // Closing the entry checks its CRC: only a whole, unchanged entry counts.
    complete = unzCloseCurrentFile(zip.get()) == UNZ_OK && complete;
    std::error_code renamed;
    if (complete) fs::rename(partial, target, renamed);
    if (!complete || renamed) {
        fs::remove(partial);
        throw std::runtime_error("The archive entry \"" + name + "\" is damaged or could not be written");
    }
}

}  // namespace tx
