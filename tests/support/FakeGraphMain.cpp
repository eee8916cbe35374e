// varnolt-fake-graph: the stand-in social network on loopback, for tests and trial runs.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/FakeGraph.h"

namespace {

// The handler gets nothing but the signal number, so the server it must stop is reached through
// this pointer, null until the port is bound.
httplib::Server* running = nullptr;

void Stop(int) {
    if (running)
        running->stop();
}

int Usage() {
    std::fprintf(stderr,
                 "usage: varnolt-fake-graph [--port N] [--pending-polls N]\n"
                 "  --port N           port to listen on (0: a free one; default 0)\n"
                 "  --pending-polls N  log-in status polls answered pending before approval (1)\n");
    return 2;
}

// Accepts the whole text or nothing: "12x" leaves characters over and "" consumes none, so both
// fail. A number too big for long comes back clamped and fails the range check. The target is
// written only on success, so defaults survive a refusal.
bool ReadInt(const char* text, int low, int high, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end || end == text || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    FakeGraph graph;
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Both options take a value, so an argument in last place is a usage error whatever it
        // says.
        if (i + 1 >= argc)
            return Usage();
        if (option == "--port" && ReadInt(argv[i + 1], 0, 65535, port)) {
            ++i;
        } else if (option == "--pending-polls" &&
                   ReadInt(argv[i + 1], -1, 1000, graph.pendingPolls)) {
            ++i;
        } else {
            return Usage();
        }
    }
    httplib::Server server;
    graph.Install(server);
    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                                : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        std::fprintf(stderr, "varnolt-fake-graph: cannot listen on port %d\n", port);
        return 1;
    }
    running = &server;
    std::signal(SIGTERM, Stop);
    std::signal(SIGINT, Stop);
    std::printf("varnolt-fake-graph listening on http://127.0.0.1:%d/ app %s client token %s\n",
                bound, graph.appId.c_str(), graph.clientToken.c_str());
    // Output to a pipe is buffered and the next call blocks, so without the flush a waiting parent
    // would not learn the port.
    std::fflush(stdout);
    server.listen_after_bind();
    return 0;
}
