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

std::string currentEntryName(void* zip) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) throwDamagedZipDirectory();
    std::string name(info.size_filename, '\0');
    unzGetCurrentFileInfo64(zip, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0);
    return name;
}

// Visits every entry in archive order; `visit(name)` runs with the entry current.
template <typename Visit>
void forEachEntry(void* zip, Visit visit) {
    int rc = unzGoToFirstFile(zip);
    while (rc == UNZ_OK) {
        visit(currentEntryName(zip));
        rc = unzGoToNextFile(zip);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE) throwDamagedZipDirectory();
}

// Archives made on Windows may use '\' as a separator; a drive or root prefix makes a name absolute.
bool isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find(':') != std::string::npos)
        return false;
    if (name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// Creates the entry's folders one by one, refusing to pass through a symbolic link, which
// could lead anywhere whatever the entry's name says.
void createFoldersInside(const fs::path& root, const fs::path& relativeFolder, const std::string& name) {
    fs::path folder = root;
    for (const fs::path& part : relativeFolder) {
        if (part.empty()) continue;
        folder /= part;
        if (fs::is_symlink(folder))
            throw std::runtime_error("The archive entry \"" + name + "\" would be written outside the folder");
        fs::create_directory(folder);
    }
}

void writeCurrentEntry(void* zip, const std::string& name, const fs::path& target) {
    const fs::path partial = target.string() + ".part";
    fs::remove(partial);
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        throw std::runtime_error("The archive entry \"" + name + "\" cannot be read");
    bool complete = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) {
            unzCloseCurrentFile(zip);
            throw std::runtime_error("Cannot create file \"" + partial.string() + "\"");
        }
        char buffer[64 * 1024];
        int read = 0;
        while ((read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) out.write(buffer, read);
        // Closing the entry checks its CRC: only a whole, unchanged entry counts.
        const int closed = unzCloseCurrentFile(zip);
        out.close();
        complete = read == 0 && closed == UNZ_OK && out.good();
    }
    if (!complete) {
        fs::remove(partial);
        throw std::runtime_error("The archive entry \"" + name + "\" is damaged or could not be written");
    }
    fs::rename(partial, target);
}

}  // namespace

std::vector<std::string> zipEntryNames(const std::string& archive) {
    const ZipHandle zip = openArchive(archive);
    std::vector<std::string> names;
    forEachEntry(zip.get(), [&](const std::string& name) { names.push_back(name); });
    return names;
}

void extractZip(const std::string& archive, const std::string& folder) {
    const ZipHandle zip = openArchive(archive);
    forEachEntry(zip.get(), [](const std::string& name) {
        if (!isSafeEntryName(name))
            throw std::runtime_error("The archive entry \"" + name + "\" would be written outside the folder");
    });
    const fs::path root(folder);
    forEachEntry(zip.get(), [&](const std::string& name) {
        fs::path relative(name);
        relative.make_preferred();
        if (name.back() == '/' || name.back() == '\\') {
            createFoldersInside(root, relative, name);
            return;
        }
        createFoldersInside(root, relative.parent_path(), name);
        writeCurrentEntry(zip.get(), name, root / relative);
    });
}

}  // namespace tx
