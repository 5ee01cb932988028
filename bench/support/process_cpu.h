#pragma once
// CPU time of the whole process (all threads), in milliseconds: beside wall time, the steadier
// figure when others share the machine.
#include <ctime>

namespace tx {

inline double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace tx
