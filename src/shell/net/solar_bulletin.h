#pragma once
// The solar summary of the status bar, fetched from the bulletin service in the background.
#include "shell/services/config.h"

#include <QString>

#include <functional>

class QObject;

namespace tx {

// Fetches the summary: `done(status, failure)` with the summary text, or the "not available"
// text when the probe host cannot be reached (then no request is sent) or the bulletin lacks
// a value; on an HTTP failure `status` is empty and `failure` says why. Nothing is called
// when `context` is destroyed first.
void fetchSolarStatus(const Config& config, QObject* context,
                      std::function<void(const QString& status, const QString& failure)> done);

}  // namespace tx
