#include "shell/services/active_config.h"

#include <optional>

namespace tx {
namespace {

std::optional<Config>& current() {
    static std::optional<Config> config;
    return config;
}

}  // namespace

const Config& activeConfig() {
    // Built on first use: buildConfig() needs the running application for its folders.
    if (!current()) current() = buildConfig();
    return *current();
}

void setActiveConfig(const Config& config) { current() = config; }

}  // namespace tx
