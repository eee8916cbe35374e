// What players send the room relay: two clients connect over loopback ENet and send the
// recorded packets (flags bit 0: which client, bit 1: the stream channel). Everything the relay
// sends back must read as a message.
#include <enet/enet.h>

#include <array>
#include <string>

#include "FuzzInput.h"
#include "engine/net/protocol/RoomMessages.h"
#include "server/rooms/RoomRelay.h"

namespace {

// Drives a real relay and two ENet clients from a single thread, so each side moves only when its
// turn comes in a loop. After both clients connect, or 100 rounds pass, each record is sent by one
// of them; the relay is then polled and both clients drained, since a packet from one may cause
// traffic to the other. Player keeps the connection state that Drain updates from events and the
// sending loop consults.
struct Player {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool connected = false;
};

// Takes every event a player has waiting; checks what the relay sent.
void Drain(Player& player) {
    ENetEvent event;
    // The timeout of 0 returns at once when nothing is waiting; a host that could not be created
    // is skipped.
    while (player.host && enet_host_service(player.host, &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            player.connected = true;
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const auto decoded = engine::net::Decode({event.packet->data, event.packet->dataLength});
            enet_packet_destroy(event.packet);
            FUZZ_CHECK(decoded.message.has_value());
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            player.connected = false;
            player.peer = nullptr;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    server::RelayOptions options;
    options.bind = "127.0.0.1";
    options.port = 0;
    options.maxClients = 4;
    options.clock = [] { return 100.0; };  // a still clock: no status lines, no refills
    server::RoomRelay relay(options);
    std::string error;
    if (!relay.Start(error))
        return 0;

    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    // The relay was asked for port 0, so the real number is known only once Start has succeeded.
    address.port = relay.port();
    std::array<Player, 2> players;
    for (Player& player : players) {
        player.host = enet_host_create(nullptr, 1, engine::net::kChannelCount, 0, 0);
        if (player.host)
            player.peer = enet_host_connect(player.host, &address, engine::net::kChannelCount, 0);
    }
    for (int round = 0; round < 100 && !(players[0].connected && players[1].connected); ++round) {
        relay.Poll(0);
        for (Player& player : players)
            Drain(player);
    }

    for (const fuzz::Record& record : fuzz::Records(data, size)) {
        // Flags of 3, for example, pick the second client and the stream channel.
        Player& player = players[record.flags & 1];
        const bool stream = record.flags & 2;
        // The peer exists as soon as connecting begins, so the flag is needed too. A lost client
        // skips only its own records; the other may still send.
        if (!player.peer || !player.connected)
            continue;
        ENetPacket* packet = enet_packet_create(record.bytes.data(), record.bytes.size(),
                                                stream ? 0u : unsigned(ENET_PACKET_FLAG_RELIABLE));
        // A refused packet stays with the caller, while an accepted one is ENet's to free.
        if (enet_peer_send(player.peer, stream ? engine::net::kStreamChannel
                                               : engine::net::kReliableChannel, packet) != 0)
            enet_packet_destroy(packet);
        enet_host_flush(player.host);
        for (int round = 0; round < 3; ++round) {
            relay.Poll(0);
            for (Player& p : players)
                Drain(p);
        }
    }

    for (Player& player : players) {
        // This form of disconnecting raises no local event and resets the peer at once, so the
        // host can be destroyed without another round of service.
        if (player.peer)
            enet_peer_disconnect_now(player.peer, 0);
        if (player.host)
            enet_host_destroy(player.host);
    }
    // One more turn lets the relay handle departures that have reached it before it is destroyed.
    relay.Poll(0);
    return 0;
}
