// Starts a program on the X display and measures it: exec to its window mapped, mapped to
// its first paint done (the window's pixels no longer all one colour), resident memory 2 s
// after the paint, and CPU time used over the next 5 s of idling. Prints one line:
//   map_ms paint_ms rss_kib idle_cpu_ms   (-1: not seen within 30 s; the exit status is then 1)
// Usage: startup_launcher [--smoke] <program> [arguments...]   (DISPLAY must name a running
// server). --smoke waits 0.2 s instead of 2 s and idles 0.5 s instead of 5 s: a check that
// the measurement runs, not a measurement.
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Nothing seen within this time counts as never seen (-1).
constexpr double kLimitMs = 30000;

// The first top-level window mapped on the root after the start, or XCB_NONE.
xcb_window_t waitForMap(xcb_connection_t* x, Clock::time_point start) {
    while (millisecondsSince(start) < kLimitMs && !xcb_connection_has_error(x)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x), &std::free);
        if (!event) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            return reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
        }
    }
    return XCB_NONE;
}

// Whether the part of the window on the screen shows more than one colour (a cleared window
// is one colour). GetImage refuses a rectangle that reaches past the screen, and the
// program's window opens at its stored or design place, which may.
bool painted(xcb_connection_t* x, xcb_window_t root, xcb_window_t window) {
    const auto geometry = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
    const auto screen = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, root), nullptr), &std::free);
    const auto place = std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)>(
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, window, root, 0, 0), nullptr), &std::free);
    if (!geometry || !screen || !place) return false;
    const int left = std::max(0, -place->dst_x), top = std::max(0, -place->dst_y);
    const int width = std::min<int>(geometry->width, screen->width - place->dst_x) - left;
    const int height = std::min<int>(geometry->height, screen->height - place->dst_y) - top;
    if (width <= 0 || height <= 0) return false;
    const auto image = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
        xcb_get_image_reply(x,
                            xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(left),
                                          static_cast<std::int16_t>(top), static_cast<std::uint16_t>(width),
                                          static_cast<std::uint16_t>(height), ~0u),
                            nullptr),
        &std::free);
    if (!image) return false;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    const int count = xcb_get_image_data_length(image.get()) / 4;
    for (int i = 1; i < count; ++i)
        if (pixels[i] != pixels[0]) return true;
    return false;
}

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// User and system CPU time of the process so far, in clock ticks.
long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::atol(field.c_str());
        if (i == 15) stime = std::atol(field.c_str());
    }
    return utime + stime;
}

}  // namespace

int main(int argc, char** argv) {
    const bool smoke = argc > 1 && std::string(argv[1]) == "--smoke";
    char** program = argv + (smoke ? 2 : 1);
    if (!*program) {
        std::fprintf(stderr, "usage: %s [--smoke] <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const std::chrono::milliseconds settle(smoke ? 200 : 2000), idle(smoke ? 500 : 5000);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(program[0], program);
        _exit(127);
    }
    const xcb_window_t window = waitForMap(x, start);
    const double mapMs = window != XCB_NONE ? millisecondsSince(start) : -1;
    while (window != XCB_NONE && !painted(x, root, window) && millisecondsSince(start) < kLimitMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double paintMs = window != XCB_NONE && millisecondsSince(start) < kLimitMs ? millisecondsSince(start) : -1;
    std::this_thread::sleep_for(settle);
    const long rss = residentKib(child);
    const long before = cpuTicks(child);
    std::this_thread::sleep_for(idle);
    const long idleTicks = cpuTicks(child) - before;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    std::printf("%.1f %.1f %ld %.0f\n", mapMs, paintMs, rss, idleTicks * 1000.0 / sysconf(_SC_CLK_TCK));
    return paintMs < 0 ? 1 : 0;
}
