// Fuzz targets of the readers of files: the settings file and the countries archive. Each
// input is written to a file in a private temporary folder first.
#include "core/system/settings_store.h"
#include "data/zip_extract.h"
#include "fuzz/fuzz_targets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tx::fuzz {
namespace {

namespace fs = std::filesystem;

// A folder of this process's own under the system's temporary folder, removed at exit.
class ScratchFolder {
public:
    ScratchFolder() : path_(fs::temp_directory_path() / ("tellurix-fuzz-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& scratch() {
    static const ScratchFolder folder;
    return folder.path();
}

fs::path writeInput(std::string_view input, const std::string& name) {
    const fs::path file = scratch() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(input.data(), static_cast<std::streamsize>(input.size()));
    return file;
}

}  // namespace

void settingsReader(std::string_view input) {
    const fs::path file = writeInput(input, "settings.ini");
    TSettings settings(file.string());
    for (const char* key : {"Left", "Latitude", "Callsign", "", "="}) {
        settings.GetSetting(key, std::string("none"));
        settings.GetSetting(key, 7);
        settings.GetSetting(key, true);
        try {
            settings.GetSetting(key, 0.5);
        } catch (const std::runtime_error&) {
        }
    }
    // Whatever else the file holds, a saved value reads back.
    settings.SaveSetting("Latitude", 48.5);
    expect(settings.GetSetting("Latitude", 0.0) == 48.5, "a saved number does not read back");
    settings.SaveSetting("Callsign", std::string("DL1ABC"));
    expect(settings.GetSetting("Callsign", std::string()) == "DL1ABC", "a saved text does not read back");
    fs::remove(file);
}

void zipReader(std::string_view input) {
    const fs::path archive = writeInput(input, "archive.zip");
    const fs::path target = scratch() / "out";
    fs::create_directories(target);
    bool extracted = true;
    try {
        extractZipEntry(archive.string(), "countries.db", (target / "countries.db").string(), {100, 1 << 20});
    } catch (const std::runtime_error&) {
        extracted = false;
    }
    for (const auto& entry : fs::recursive_directory_iterator(scratch())) {
        expect(entry.path() == archive || entry.path() == target || entry.path() == target / "countries.db",
               "the archive wrote another file: " + entry.path().string());
        expect(!entry.is_symlink(), "an entry was written as a link");
    }
    expect(extracted == fs::exists(target / "countries.db"), "a refused archive left its entry");
    if (extracted) expect(fs::file_size(target / "countries.db") <= 1 << 20, "an entry beyond the limit was written");
    fs::remove_all(target);
    fs::remove(archive);
}

}  // namespace tx::fuzz
