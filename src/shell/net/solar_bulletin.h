#pragma once
// The solar summary of the status bar, fetched from the bulletin service.
#include "shell/services/config.h"

#include <QString>

namespace tx {

// The summary text, or the "not available" text when the probe host cannot be reached
// (then no request is sent) or the bulletin lacks a value. An HTTP failure throws.
QString fetchSolarStatus(const Config& config);

}  // namespace tx
