#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace server {

/// What one relay process serves and the limits it keeps per client.
struct RelayOptions {
    std::string bind = "0.0.0.0";
    std::uint16_t port = 7777;  ///< 0 picks a free port (tests)
    std::vector<std::string> versions{"v1.0"};
    std::size_t maxClients = 1024;
    std::size_t maxRooms = 1000;
    std::size_t connectionsPerAddress = 64;
    double messagesPerSecond = 100;  ///< refill of each client's message bucket
    double messageBurst = 200;       ///< size of the bucket
    /// HOST:PORT of the Redis room directory shared with other relays; empty for none.
    std::string redis;
    /// HOST:PORT players reach this relay at (redirects); empty means bind:port.
    std::string publicAddress;
    int directoryTtl = 10;           ///< seconds a room stays listed without a refresh
    double directoryRefresh = 3;     ///< seconds between refreshes
    /// Seconds on a steady clock; tests replace it to drive the buckets and the status line.
    std::function<double()> clock;
};

}  // namespace server
