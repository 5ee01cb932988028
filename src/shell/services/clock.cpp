#include "shell/services/clock.h"

#include <chrono>

namespace tx {
namespace {

DateTime systemUtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return fromUnixSeconds(std::chrono::duration<double>(sinceEpoch).count());
}

UtcClock& installed() {
    static UtcClock clock;
    return clock;
}

}  // namespace

DateTime utcNow() { return installed() ? installed()() : systemUtcNow(); }

UtcClock installUtcClock(UtcClock clock) {
    UtcClock previous = std::move(installed());
    installed() = std::move(clock);
    return previous;
}

}  // namespace tx
