#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>

#include "engine/core/Log.h"
#include "server/rooms/RoomRelay.h"

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

}  // namespace

int main(int argc, char** argv) {
    server::RelayOptions options;
    CLI::App cli{"varnolt-rooms: the room relay of Varnolt Run's online race"};
    cli.add_option("--bind", options.bind, "IPv4 address to listen on")->capture_default_str();
    cli.add_option("--port", options.port, "UDP port")->capture_default_str();
    cli.add_option("--versions", options.versions, "game versions served (comma-separated)")
        ->delimiter(',')
        ->capture_default_str();
    cli.add_option("--max-clients", options.maxClients, "most connected clients")
        ->check(CLI::Range(1, 4095))
        ->capture_default_str();
    cli.add_option("--max-rooms", options.maxRooms, "most rooms at once")
        ->check(CLI::Range(1, 1000000))
        ->capture_default_str();
    cli.add_option("--max-per-address", options.connectionsPerAddress,
                   "most connections from one address")
        ->check(CLI::Range(1, 4095))
        ->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "varnolt-rooms: %s\n", error.what());
        return 2;
    }
    server::RoomRelay relay(options);
    std::string error;
    if (!relay.Start(error)) {
        std::fprintf(stderr, "varnolt-rooms: %s\n", error.c_str());
        return 1;
    }
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
    relay.Run(stopRequested);
    return 0;
}
