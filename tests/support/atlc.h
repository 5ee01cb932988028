#pragma once
// Cross-sections drawn as the bitmaps atlc (the finite-difference transmission-line solver of
// Debian's atlc package) reads, and its answer for them. Pure red is the live conductor, pure
// green ground, pure blue the second conductor of a coupled pair, white vacuum; any other
// colour a dielectric declared on the command line. Rows count from the bottom.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tx::test {

inline constexpr std::uint32_t kAtlcLive = 0xFF0000;
inline constexpr std::uint32_t kAtlcGround = 0x00FF00;
inline constexpr std::uint32_t kAtlcNegative = 0x0000FF;
inline constexpr std::uint32_t kAtlcVacuum = 0xFFFFFF;
inline constexpr std::uint32_t kAtlcDielectric = 0xC0A080;  // declared with its permittivity

// A vacuum-filled box inside a 1-pixel ground border.
class AtlcBitmap {
public:
    AtlcBitmap(int width, int height);
    // Fills columns [x0, x1) of rows [y0, y1).
    void fill(int x0, int x1, int y0, int y1, std::uint32_t colour);
    int width() const { return width_; }
    int height() const { return height_; }
    void write(const std::string& path) const;

private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
};

// The values atlc prints ("Zo", "Er", "Zodd", "Zeven", "Er_odd", "Er_even", ...).
using AtlcResult = std::map<std::string, double>;

// Runs atlc on the bitmap with kAtlcDielectric set to er; nothing when atlc is missing or fails.
std::optional<AtlcResult> runAtlc(const std::string& name, const AtlcBitmap& bitmap, double er);

}  // namespace tx::test
