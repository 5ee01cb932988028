// The status-bar clock texts.
#include "core/system/status_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tx {
namespace {

// Runs the test in a fixed time zone and restores the previous one.
class InTimeZone {
public:
    explicit InTimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) saved_ = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InTimeZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST(StatusClock, UtcDateRollsOverBeforeLocalMidnightWestOfUtc) {
    const InTimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
    // 04:30 UTC on 2 January is 23:30 on 1 January in New York.
    const StatusClockTexts texts = statusClockTexts(encodeDateTime({2024, 1, 2, 4, 30, 15, 0}));
    EXPECT_EQ(texts.date, "January 02 2024");
    EXPECT_EQ(texts.utcTime, "04:30:15 UTC");
    EXPECT_EQ(texts.localTime, "23:30:15 LCL");
}

}  // namespace
}  // namespace tx
