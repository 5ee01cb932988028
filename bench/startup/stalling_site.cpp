// A loopback site that never answers as it should: "silent" accepts every connection and
// reads the request but never answers; "drip" answers with headers announcing 100,000 bytes
// and then sends one byte a second. Prints its port, then serves until killed.
// Usage: startup_stalling_site silent|drip
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

void serve(int client, bool drip) {
    char request[4096];
    std::string received;
    while (received.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = read(client, request, sizeof request);
        if (n <= 0) break;
        received.append(request, static_cast<size_t>(n));
    }
    if (drip) {
        const char head[] = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n";
        if (write(client, head, sizeof head - 1) < 0) return close(client), void();
        while (write(client, "x", 1) == 1) std::this_thread::sleep_for(std::chrono::seconds(1));
    } else {
        while (read(client, request, sizeof request) > 0) {
        }
    }
    close(client);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || (std::strcmp(argv[1], "silent") != 0 && std::strcmp(argv[1], "drip") != 0)) {
        std::fprintf(stderr, "usage: %s silent|drip\n", argv[0]);
        return 2;
    }
    const bool drip = std::strcmp(argv[1], "drip") == 0;
    std::signal(SIGPIPE, SIG_IGN);
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 64) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("listen");
        return 1;
    }
    std::printf("%d\n", ntohs(address.sin_port));
    std::fflush(stdout);
    for (;;) {
        const int client = accept(listener, nullptr, nullptr);
        if (client >= 0) std::thread(serve, client, drip).detach();
    }
}
