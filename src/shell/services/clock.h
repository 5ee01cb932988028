#pragma once
// The current time as the status bar reads it; tests install a fixed clock.
#include "core/numbers/date_time.h"

#include <functional>

namespace tx {

using UtcClock = std::function<DateTime()>;

DateTime utcNow();
// Replaces the clock (an empty function restores the system clock); returns the previous one.
UtcClock installUtcClock(UtcClock clock);

}  // namespace tx
