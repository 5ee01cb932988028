// Starts a program on the X display and measures it: exec to its window mapped, mapped to
// its first paint done (the window's pixels no longer all one colour), resident memory 2 s
// after the paint, and CPU time used over the next 5 s of idling. Prints one line:
//   map_ms paint_ms rss_kib idle_cpu_ms
// Usage: startup_launcher <program> [arguments...]   (DISPLAY must name a running server)
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The first top-level window mapped on the root after the start.
xcb_window_t waitForMap(xcb_connection_t* x) {
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            return reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
    }
    return XCB_NONE;
}

// Whether the window shows more than one colour (a cleared window is one colour).
bool painted(xcb_connection_t* x, xcb_window_t window) {
    const auto geometry = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
    if (!geometry) return false;
    const auto image = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
        xcb_get_image_reply(
            x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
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
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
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
        execv(argv[1], argv + 1);
        _exit(127);
    }
    const xcb_window_t window = waitForMap(x);
    const double mapMs = millisecondsSince(start);
    // A window that shows one colour for 30 s is reported as never painted (-1).
    constexpr double kPaintLimitMs = 30000;
    while (!painted(x, window) && !xcb_connection_has_error(x) && millisecondsSince(start) < kPaintLimitMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double paintMs = millisecondsSince(start) < kPaintLimitMs ? millisecondsSince(start) : -1;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long rss = residentKib(child);
    const long before = cpuTicks(child);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const long idleTicks = cpuTicks(child) - before;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    std::printf("%.1f %.1f %ld %.0f\n", mapMs, paintMs, rss, idleTicks * 1000.0 / sysconf(_SC_CLK_TCK));
    return 0;
}
