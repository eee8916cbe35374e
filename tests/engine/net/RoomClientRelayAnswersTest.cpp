/*
 * Connects a real RoomClient over loopback to a small ENet host that answers with chosen messages,
 * and checks which actor numbers let the client create objects. Both ends live in one thread and
 * move only when polled, so Pump takes turns between them until a condition holds. The relay has
 * to see the connection before it can send, so each case waits for the client's Hello and only
 * then hands out the actor number.
 */
#include <gtest/gtest.h>

#include <enet/enet.h>

#include <cstdint>
#include <limits>

#include "engine/net/RoomClient.h"
#include "engine/net/protocol/RoomMessages.h"

namespace {

using namespace engine::net;

/// A stand-in relay on a free loopback port that answers with whatever a test gives it.
class FakeRelay {
public:
    FakeRelay() {
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        // Port 0 lets the system pick a free port, which port() then reads back from the host.
        address.port = 0;
        host_ = enet_host_create(&address, 2, kChannelCount, 0, 0);
    }
    ~FakeRelay() { enet_host_destroy(host_); }
    std::uint16_t port() const { return host_->address.port; }
    void Send(const Message& message) {
        const auto bytes = Encode(message);
        // client_ is null until Poll has seen the connect event. ENet copies the bytes into the
        // packet, so the local buffer may go out of scope.
        enet_peer_send(client_, kReliableChannel,
                       enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host_);
    }
    /// Services the connection; counts the Instantiate messages the client sent.
    void Poll() {
        ENetEvent event;
        while (enet_host_service(host_, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                client_ = event.peer;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                const auto decoded = Decode({event.packet->data, event.packet->dataLength});
                greeted = greeted || (decoded.message && std::holds_alternative<Hello>(*decoded.message));
                if (decoded.message && std::holds_alternative<Instantiate>(*decoded.message))
                    ++instantiated;
                // A received packet belongs to the receiver, and decoding reads from its data, so
                // it is freed only after the last look at the message.
                enet_packet_destroy(event.packet);
            }
        }
    }

    bool greeted = false;
    int instantiated = 0;

private:
    ENetHost* host_ = nullptr;
    ENetPeer* client_ = nullptr;
};

// Neither poll waits, so the limit counts rounds, not time; the result tells whether the condition
// was met in the end.
template <class Done>
bool Pump(RoomClient& client, FakeRelay& relay, Done done) {
    for (int round = 0; round < 2000 && !done(); ++round) {
        client.Poll(0);
        relay.Poll();
    }
    return done();
}

// The relay gives out actor numbers; a number whose views cannot be numbered (they would pass
// the int range, or it is not positive) must not let the client make objects with wrong views.
TEST(RoomClientRelayAnswersTest, AnActorNumberWithoutRoomForViewsOwnsNoObjects) {
    const struct {
        std::int32_t self;
        bool owns;
    } cases[] = {
        {1, true},
        {std::numeric_limits<std::int32_t>::max() / kViewsPerActor - 1, true},
        {16777217, false},
        {std::numeric_limits<std::int32_t>::max(), false},
        {0, false},
        {-5, false},
    };
    for (const auto& c : cases) {
        RoomClient client;
        FakeRelay relay;
        ASSERT_TRUE(client.Connect("127.0.0.1", relay.port(), "v1.0", "Anna"));
        ASSERT_TRUE(Pump(client, relay, [&] { return relay.greeted; }));
        relay.Send(RoomList{});
        relay.Send(RoomJoined{"R1", c.self, c.self, 2, true, {{c.self, "Anna"}}});
        // Even an unusable number lets the client into the room; only creating objects is refused.
        ASSERT_TRUE(Pump(client, relay, [&] { return client.inRoom(); })) << c.self;

        const std::int32_t view = client.Instantiate("Enemy");
        // In the refused cases the condition never holds, so all 2000 rounds pass and a message
        // sent by mistake has time to arrive. The result is therefore not checked.
        Pump(client, relay, [&] { return relay.instantiated > 0; });
        if (c.owns) {
            EXPECT_EQ(view / kViewsPerActor, c.self);
            EXPECT_EQ(relay.instantiated, 1) << c.self;
        } else {
            EXPECT_EQ(view, 0) << c.self;
            EXPECT_TRUE(client.objects().empty()) << c.self;
            EXPECT_EQ(relay.instantiated, 0) << c.self;
        }
    }
}

}  // namespace
