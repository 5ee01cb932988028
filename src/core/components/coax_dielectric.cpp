#include "core/components/coax_dielectric.h"

#include <array>
#include <utility>

namespace tx {

std::optional<CoaxDielectric> coaxDielectric(const std::string& code) {
    static const std::array<std::pair<const char*, CoaxDielectric>, 6> table{{
        {"PE", {"Solid Polyethylene", "0.659"}},
        {"FE", {"Foam  Polyethylene", "0.800"}},
        {"FS", {"Foam  Polystyrene", "0.91"}},
        {"ASP", {"Air Space Polyethylene", "0.84 - 0.88"}},
        {"ST", {"Solid Teflon", "0.694"}},
        {"AST", {"Air Space Teflon", "0.85 - 0.90"}},
    }};
    for (const auto& [key, dielectric] : table)
        if (code == key) return dielectric;
    return std::nullopt;
}

}  // namespace tx
