/*
 * Runs a room relay as a command-line process. The flags fill one RelayOptions, the two HOST:PORT
 * values are checked, and the relay is then started and run until a signal asks it to stop. The
 * signal handler and Run share a single atomic flag. The exit status tells the outcomes apart: 2
 * for a bad command line, 1 for a relay that could not start, 0 once Run has returned.
 */
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/net/protocol/ServerAddress.h"
#include "server/rooms/RoomRelay.h"

namespace {

std::atomic<bool> stopRequested{false};

// Does nothing but store to the flag, since very little else may be done inside a signal handler.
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
    cli.add_option("--redis", options.redis,
                   "HOST:PORT of a Redis room directory shared with other relays");
    cli.add_option("--public-address", options.publicAddress,
                   "HOST:PORT players reach this relay at (default: bind:port)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp is itself a ParseError, so it must be caught first, or asking for help would
        // end with status 2.
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "varnolt-rooms: %s\n", error.what());
        return 2;
    }
    // An empty value skips the check, so leaving either option out is fine.
    for (const auto* address : {&options.redis, &options.publicAddress})
        if (!address->empty() && !engine::net::ParseServerAddress(*address)) {
            std::fprintf(stderr, "varnolt-rooms: \"%s\" is not HOST:PORT\n", address->c_str());
            return 2;
        }
    server::RoomRelay relay(options);
    std::string error;
    if (!relay.Start(error)) {
        std::fprintf(stderr, "varnolt-rooms: %s\n", error.c_str());
        return 1;
    }
    // A Redis connection that drops must not end the process; hiredis reports the error.
    std::signal(SIGPIPE, SIG_IGN);
    // Installed after Start, so a signal during startup still ends the process at once.
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
    relay.Run(stopRequested);
    return 0;
}
