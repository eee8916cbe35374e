#pragma once

#include <enet/enet.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/protocol/RoomMessages.h"
#include "server/rooms/RelayOptions.h"
#include "server/rooms/RoomDirectory.h"
#include "server/rooms/TokenBucket.h"

namespace server {

/// The room relay: players connect over ENet, meet in rooms and pass calls, network objects and
/// streams through it. One thread drives it through Poll or Run.
class RoomRelay {
public:
    explicit RoomRelay(RelayOptions options);
    ~RoomRelay();
    RoomRelay(const RoomRelay&) = delete;
    RoomRelay& operator=(const RoomRelay&) = delete;

    /// Opens the ENet host; false with `error` set when the address cannot be bound.
    bool Start(std::string& error);
    /// Handles every event that arrives within `timeoutMs`.
    void Poll(std::uint32_t timeoutMs);
    /// Polls until `stop` is set, then disconnects everyone politely.
    void Run(const std::atomic<bool>& stop);

    std::uint16_t port() const;
    std::size_t roomCount() const { return rooms_.size(); }
    std::size_t clientCount() const { return clients_.size(); }
    std::uint64_t relayedCount() const { return relayed_; }
    /// HOST:PORT other relays send players to.
    const std::string& publicAddress() const { return publicAddress_; }

private:
    struct Client {
        ENetPeer* peer = nullptr;
        bool greeted = false;
        std::string name;
        std::string room;  ///< empty in the lobby
        std::int32_t actor = 0;
        TokenBucket bucket;
    };
    struct Room {
        std::string name;
        std::uint8_t maxPlayers = 2;
        bool open = true;
        std::int32_t nextActor = 1;
        std::int32_t master = 0;
        std::map<std::int32_t, ENetPeer*> actors;
        std::map<std::int32_t, engine::net::Instantiate> objects;  ///< live, by view number
    };

    double Now() const;
    void OnConnect(ENetPeer* peer);
    void OnReceive(ENetPeer* peer, const ENetPacket& packet, std::uint8_t channel);
    void OnDisconnect(ENetPeer* peer);
    void Handle(Client& client, engine::net::Message& message);
    void Greet(Client& client, const engine::net::Hello& hello);
    void Create(Client& client, const engine::net::CreateRoom& request);
    void Join(Client& client, const std::string& name, engine::net::Operation operation);
    void JoinRandom(Client& client);
    void Leave(Client& client);
    void SetOpen(Client& client, bool open);
    void RelayCall(Client& client, engine::net::Call& call);
    void AddObject(Client& client, engine::net::Instantiate& object);
    void RemoveObject(Client& client, std::int32_t view);
    void RelayStream(Client& client, engine::net::Stream& stream);
    void Fail(Client& client, engine::net::Operation operation, const std::string& reason);
    void Drop(Client& client, const std::string& why);
    std::vector<ENetPeer*> Others(const Room& room, std::int32_t except) const;
    Room* RoomOf(const Client& client);
    std::string FreeRoomName();
    void Send(ENetPeer* peer, const engine::net::Message& message);
    void SendAll(const std::vector<ENetPeer*>& peers, const engine::net::Message& message,
                 std::uint8_t channel);
    void StatusLine();
    void RefreshDirectory();
    void RemoveRoom(const std::string& name);
    DirectoryEntry EntryOf(const Room& room) const;
    engine::net::RoomList ListRooms() ;
    /// True when it sent the client to another relay that holds a room for it.
    bool RedirectJoin(Client& client, const std::string& name, engine::net::Operation operation);

    RelayOptions options_;
    ENetHost* host_ = nullptr;
    std::unordered_map<ENetPeer*, Client> clients_;
    std::map<std::string, Room> rooms_;
    std::map<std::uint32_t, std::size_t> connectionsByAddress_;
    std::uint64_t relayed_ = 0;
    std::uint64_t roomSerial_ = 0;
    double nextStatus_ = 0;
    std::unique_ptr<RoomDirectory> directory_;
    std::string publicAddress_;
    double nextRefresh_ = 0;
};

}  // namespace server
