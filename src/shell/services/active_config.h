#pragma once
// The Config of the running program, for parts that are created far from main(): the
// main window and tellurix-drive install theirs; until then it is the build's own.
#include "shell/services/config.h"

namespace tx {

const Config& activeConfig();
void setActiveConfig(const Config& config);

}  // namespace tx
