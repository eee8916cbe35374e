#pragma once

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/RoomClient.h"
#include "server/rooms/RoomRelay.h"

namespace rooms_test {

/// A bare ENet connection that sends whatever bytes a test gives it, to play a client that
/// does not keep to the rules.
class RawPeer {
public:
    explicit RawPeer(std::uint16_t port) {
        host_ = enet_host_create(nullptr, 1, 2, 0, 0);
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = port;
        peer_ = enet_host_connect(host_, &address, 2, 0);
    }
    ~RawPeer() { enet_host_destroy(host_); }
    void Send(const engine::net::Message& message, std::uint8_t channel = 0) {
        SendBytes(engine::net::Encode(message), channel);
    }
    void SendBytes(const std::vector<std::uint8_t>& bytes, std::uint8_t channel = 0) {
        auto* packet = enet_packet_create(bytes.data(), bytes.size(),
                                          channel == 0 ? ENET_PACKET_FLAG_RELIABLE : 0);
        enet_peer_send(peer_, channel, packet);
        enet_host_flush(host_);
    }
    /// Services the connection and keeps the messages that arrive.
    void Poll() {
        ENetEvent event;
        while (enet_host_service(host_, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                connected = true;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                disconnected = true;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                auto decoded = engine::net::Decode({event.packet->data, event.packet->dataLength});
                if (decoded.message)
                    received.push_back(*decoded.message);
                enet_packet_destroy(event.packet);
            }
        }
    }
    template <class T>
    const T* Last() const {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (const auto* m = std::get_if<T>(&*it))
                return m;
        return nullptr;
    }

    bool connected = false, disconnected = false;
    std::vector<engine::net::Message> received;

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
};

/// A relay on a free loopback port and the clients of one test, all pumped on this thread.
class RelayFixture : public ::testing::Test {
protected:
    /// Starts the relay; tests that need other limits call it again before any client.
    void StartRelay(server::RelayOptions options = {}) {
        options.bind = "127.0.0.1";
        options.port = 0;
        if (!options.clock)
            options.clock = [this] { return now; };
        relay = std::make_unique<server::RoomRelay>(options);
        std::string error;
        ASSERT_TRUE(relay->Start(error)) << error;
    }
    void SetUp() override { StartRelay(); }

    /// Pumps relay and clients until `done` holds; false when it never did.
    bool PumpUntil(const std::function<bool()>& done, int rounds = 3000) {
        for (int i = 0; i < rounds; ++i) {
            if (done())
                return true;
            Pump();
        }
        return done();
    }
    void Pump() {
        relay->Poll(1);
        for (auto& client : clients)
            client->Poll(now);
        for (auto& peer : raws)
            peer->Poll();
    }
    /// A few rounds for messages that must not arrive.
    void Settle() {
        for (int i = 0; i < 50; ++i)
            Pump();
    }

    engine::net::RoomClient& Connect(const std::string& name, const std::string& version = "v1.0") {
        clients.push_back(std::make_unique<engine::net::RoomClient>());
        auto& client = *clients.back();
        EXPECT_TRUE(client.Connect("127.0.0.1", relay->port(), version, name));
        return client;
    }
    engine::net::RoomClient& InLobby(const std::string& name) {
        auto& client = Connect(name);
        EXPECT_TRUE(PumpUntil([&] { return client.inLobby(); })) << name << " never reached the lobby";
        return client;
    }
    engine::net::RoomClient& InRoom(const std::string& name, const std::string& room,
                                     bool create) {
        auto& client = InLobby(name);
        if (create)
            client.CreateRoom(room, 2);
        else
            client.JoinRoom(room);
        EXPECT_TRUE(PumpUntil([&] { return client.inRoom(); })) << name << " never got in " << room;
        return client;
    }

    /// A rule-breaking client, greeted and in the lobby.
    RawPeer& RawInLobby(const std::string& name) {
        raws.push_back(std::make_unique<RawPeer>(relay->port()));
        auto& peer = *raws.back();
        EXPECT_TRUE(PumpUntil([&] { return peer.connected; }));
        peer.Send(engine::net::Hello{"v1.0", name});
        EXPECT_TRUE(PumpUntil([&] { return peer.Last<engine::net::RoomList>() != nullptr; }));
        return peer;
    }

    double now = 1000;  // seconds on the relay's and the clients' clock
    std::unique_ptr<server::RoomRelay> relay;
    std::vector<std::unique_ptr<engine::net::RoomClient>> clients;
    std::vector<std::unique_ptr<RawPeer>> raws;
};

}  // namespace rooms_test
