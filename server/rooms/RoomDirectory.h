#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct redisContext;

namespace server {

/// A room as the shared directory lists it: which relay holds it and how full it is.
struct DirectoryEntry {
    std::string room;
    std::string relay;  ///< HOST:PORT players connect to
    int players = 0, maxPlayers = 0;
    bool open = true;
};

/// The room directory several relays share in Redis. Every call gives up quickly when Redis
/// is gone, so the relay keeps serving its own rooms; Reconnect tries again.
class RoomDirectory {
public:
    enum class Claim { claimed, taken, unavailable };

    RoomDirectory(std::string host, std::uint16_t port, int ttlSeconds);
    ~RoomDirectory();
    RoomDirectory(const RoomDirectory&) = delete;
    RoomDirectory& operator=(const RoomDirectory&) = delete;

    bool available() const { return context_ != nullptr; }
    /// Connects when not connected; false while Redis cannot be reached.
    bool Reconnect();
    /// Registers a new room unless another relay already holds the name.
    Claim ClaimRoom(const DirectoryEntry& entry);
    /// Renews the time-to-live and the counts of rooms this relay holds.
    void Refresh(const std::vector<DirectoryEntry>& entries);
    void Remove(const std::string& room);
    std::optional<DirectoryEntry> Find(const std::string& room);
    /// At most `max` rooms of every relay.
    std::vector<DirectoryEntry> List(std::size_t max);

private:
    void Lost(const char* what);

    std::string host_;
    std::uint16_t port_;
    int ttl_;
    redisContext* context_ = nullptr;
};

}  // namespace server
