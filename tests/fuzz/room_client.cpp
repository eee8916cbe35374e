// What the room relay sends the game: a stand-in relay on loopback ENet accepts the game's
// client and sends it the recorded packets (flags bit 1: the stream channel). Everything the
// client sends back must read as a message, and its view of the room must stay whole.
#include <enet/enet.h>

#include <string>

#include "FuzzInput.h"
#include "engine/net/RoomClient.h"
#include "engine/net/protocol/RoomMessages.h"

namespace {

// Plays the relay's side of a connection inside one process and one thread, so neither end
// advances unless the loops here pump it. The entry point connects the client, then alternates
// polling it with Drain until a first readable message arrives or 100 rounds pass. Each record
// then goes out as one packet, followed by three rounds in which CheckRoom inspects the client and
// Drain reads its replies. Relay carries the state between these steps: Drain sets and clears the
// peer that the sending loop depends on.
struct Relay {
    ENetHost* host = nullptr;
    ENetPeer* client = nullptr;
    bool greeted = false;
};

void Drain(Relay& relay) {
    ENetEvent event;
    while (enet_host_service(relay.host, &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            relay.client = event.peer;
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const auto decoded = engine::net::Decode({event.packet->data, event.packet->dataLength});
            // A received packet belongs to the receiver, so it is released here, before a check
            // that may abort.
            enet_packet_destroy(event.packet);
            FUZZ_CHECK(decoded.message.has_value());
            relay.greeted = true;
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // The peer is no longer usable after this event; clearing it makes the record loop
            // stop.
            relay.client = nullptr;
        }
    }
}

void CheckRoom(const engine::net::RoomClient& client) {
    if (!client.inRoom())
        return;
    FUZZ_CHECK(!client.isMaster() || client.masterActor() == client.actorNumber());
    for (const auto& [view, object] : client.objects())
        FUZZ_CHECK(object.view == view);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    // Port 0 lets the system pick a free one, read back from the host below, so parallel runs do
    // not collide.
    address.port = 0;
    engine::net::RoomClient client;  // starts ENet
    Relay relay;
    relay.host = enet_host_create(&address, 4, engine::net::kChannelCount, 0, 0);
    if (!relay.host)
        return 0;
    std::uint16_t port = relay.host->address.port;

    double now = 0;
    client.onCall = [](const engine::net::RemoteCall& call) { FUZZ_CHECK(call.args.size() <= 16); };
    client.SetStreamWriter(1001, [](std::vector<std::string>& items) { items.push_back("1;2;3"); });
    if (client.Connect("127.0.0.1", port, "v1.0", "Fuzz")) {
        for (int round = 0; round < 100 && !relay.greeted; ++round) {
            client.Poll(now);
            Drain(relay);
        }
    }

    for (const fuzz::Record& record : fuzz::Records(data, size)) {
        if (!relay.client)
            break;
        const bool stream = record.flags & 2;
        ENetPacket* packet = enet_packet_create(record.bytes.data(), record.bytes.size(),
                                                stream ? 0u : unsigned(ENET_PACKET_FLAG_RELIABLE));
        // ENet takes over the packet only when the send succeeds; after a failure it is still ours
        // to destroy.
        if (enet_peer_send(relay.client, stream ? engine::net::kStreamChannel
                                                : engine::net::kReliableChannel, packet) != 0)
            enet_packet_destroy(packet);
        enet_host_flush(relay.host);
        for (int round = 0; round < 3; ++round) {
            // Time is simulated: three steps of 0.05 move the client's clock on by 0.15 per
            // record, however fast the loop runs.
            now += 0.05;
            client.Poll(now);
            CheckRoom(client);
            Drain(relay);
        }
        // Bit 2 makes the client act as well as listen. Flags of 6, for example, send on the
        // stream channel and then spawn an object.
        if (client.inRoom() && (record.flags & 4)) {
            if (const std::int32_t view = client.Instantiate("Enemy")) {
                // Integer division of a view number gives the actor whose block it lies in, which
                // must be this client.
                FUZZ_CHECK(view / engine::net::kViewsPerActor == client.actorNumber());
                client.Call(view, "Ping", engine::net::CallTarget::others, {"x"});
            }
        }
    }
    client.Disconnect();
    enet_host_destroy(relay.host);
    return 0;
}
