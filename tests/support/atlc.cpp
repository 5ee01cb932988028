#include "support/atlc.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace tx::test {

AtlcBitmap::AtlcBitmap(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, kAtlcVacuum) {
    fill(0, width, 0, 1, kAtlcGround);
    fill(0, width, height - 1, height, kAtlcGround);
    fill(0, 1, 0, height, kAtlcGround);
    fill(width - 1, width, 0, height, kAtlcGround);
}

void AtlcBitmap::fill(int x0, int x1, int y0, int y1, std::uint32_t colour) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) pixels_[std::size_t(y) * width_ + x] = colour;
}

// A 24-bit uncompressed BMP: rows bottom up, blue-green-red, each padded to 4 bytes.
void AtlcBitmap::write(const std::string& path) const {
    const int rowBytes = (3 * width_ + 3) / 4 * 4;
    const std::uint32_t imageBytes = std::uint32_t(rowBytes) * height_;
    std::string out(54 + imageBytes, '\0');
    const auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    out[0] = 'B';
    out[1] = 'M';
    put(2, 54 + imageBytes, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, std::uint32_t(width_), 4);
    put(22, std::uint32_t(height_), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, imageBytes, 4);
    put(38, 2835, 4);
    put(42, 2835, 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            put(54 + std::size_t(y) * rowBytes + 3 * x, pixels_[std::size_t(y) * width_ + x], 3);
    std::ofstream(path, std::ios::binary) << out;
}

namespace {

// "name.bmp 2 Er= 3.21 Zo= 50.10 Ohms ...": every "key=" followed by a number, the number
// either glued to the key or the next word.
AtlcResult parse(const std::string& text) {
    AtlcResult values;
    std::istringstream in(text);
    std::string word, key;
    while (in >> word) {
        if (!key.empty()) {
            try {
                values[key] = std::stod(word);
            } catch (const std::exception&) {
            }
            key.clear();
            continue;
        }
        const auto eq = word.find('=');
        if (eq == std::string::npos) continue;
        if (eq + 1 == word.size()) {
            key = word.substr(0, eq);
        } else {
            try {
                values[word.substr(0, eq)] = std::stod(word.substr(eq + 1));
            } catch (const std::exception&) {
            }
        }
    }
    return values;
}

}  // namespace

std::optional<AtlcResult> runAtlc(const std::string& name, const AtlcBitmap& bitmap, double er) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tellurix_atlc_" + std::to_string(::getpid()) + "_" + name);
    fs::create_directories(dir);
    const fs::path image = dir / (name + ".bmp"), output = dir / "out.txt";
    bitmap.write(image.string());
    char colour[32];
    std::snprintf(colour, sizeof colour, "%06X=%.6g", unsigned(kAtlcDielectric), er);
    const std::string command =
        "atlc -s -S -d " + std::string(colour) + " " + image.string() + " > " + output.string() + " 2>&1";
    std::optional<AtlcResult> result;
    if (std::system(command.c_str()) == 0) {
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        result = parse(text.str());
        if (!result->count("Zo")) result.reset();
    }
    fs::remove_all(dir);
    return result;
}

}  // namespace tx::test
