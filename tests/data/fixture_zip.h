#pragma once
// Zip archives made by the tests with minizip.
#include <minizip/zip.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tx::test {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // name, content

// Writes the entries in order; `compress` false stores them as they are (handy for
// damaging a known byte run afterwards); `extra` is every entry's extra field.
inline void makeZip(const std::filesystem::path& path, const ZipEntries& entries, bool compress = true,
                    const std::string& extra = {}) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) throw std::runtime_error("cannot create " + path.string());
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        const auto extraSize = static_cast<uInt>(extra.size());
        if (zipOpenNewFileInZip(zip, name.c_str(), &info, extra.data(), extraSize, extra.data(), extraSize, nullptr,
                                compress ? Z_DEFLATED : 0, compress ? Z_DEFAULT_COMPRESSION : 0) != ZIP_OK ||
            zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) != ZIP_OK ||
            zipCloseFileInZip(zip) != ZIP_OK)
            throw std::runtime_error("cannot write entry " + name);
    }
    zipClose(zip, nullptr);
}

}  // namespace tx::test
