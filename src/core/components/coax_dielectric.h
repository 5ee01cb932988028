#pragma once
// The dielectric codes of the coaxial-cable table and what they stand for.
#include <optional>
#include <string>

namespace tx {

struct CoaxDielectric {
    std::string name;            // e.g. "Solid Polyethylene"
    std::string velocityFactor;  // shown as written, e.g. "0.659" or "0.84 - 0.88"
};

// The dielectric of a code ("PE", "FE", "FS", "ASP", "ST", "AST"; exact, case-sensitive);
// nothing for any other code.
std::optional<CoaxDielectric> coaxDielectric(const std::string& code);

}  // namespace tx
