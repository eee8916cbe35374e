/*
 * Runs the room server on one thread: Poll takes ENet events, OnReceive checks size, rate, form
 * and channel, and Handle passes the decoded message to the method for its type. A client must
 * greet first, then creates or joins a room, and from there its calls, objects and streams are
 * copied to the room's actors through SendAll. clients_ and rooms_ refer to each other by peer and
 * by room name, so Leave must run before a client is erased. With a room directory, names are
 * claimed across relays, rooms are refreshed on a timer, and players can be redirected to another
 * relay.
 */
#include "server/rooms/RoomRelay.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/net/protocol/NameRules.h"
#include "engine/net/protocol/ServerAddress.h"

namespace server {

using namespace engine::net;
using engine::Log;

namespace {

constexpr double kStatusInterval = 60;
constexpr std::size_t kSparePeers = 8;
// Room for the stream's view, sender and list header around one full item.
constexpr std::size_t kMaxStreamMessage = kMaxStreamItem + 64;

// ENet's start-up is global to the process, so several relays in one process share a single call.
void InitializeEnet() {
    static std::once_flag once;
    std::call_once(once, [] { enet_initialize(); });
}

std::string JoinList(const std::vector<std::string>& list) {
    std::string text;
    for (const auto& item : list)
        text += (text.empty() ? "" : ",") + item;
    return text;
}

}  // namespace

RoomRelay::RoomRelay(RelayOptions options) : options_(std::move(options)) {
    // The deadlines and message buckets measure elapsed time, so the default is a clock that
    // cannot jump when the system time is changed.
    if (!options_.clock)
        options_.clock = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
}

RoomRelay::~RoomRelay() {
    if (host_)
        enet_host_destroy(host_);
}

double RoomRelay::Now() const { return options_.clock(); }

// Must succeed before Poll or Run, which use host_ unchecked. An unreachable Redis does not fail
// the start, since RefreshDirectory keeps trying, but an unreadable Redis address does.
bool RoomRelay::Start(std::string& error) {
    InitializeEnet();
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, options_.bind.c_str()) != 0) {
        error = "cannot read the bind address \"" + options_.bind + "\" (give an IPv4 address)";
        return false;
    }
    address.port = options_.port;
    // A few spare peers let a full relay say so instead of leaving the caller to time out.
    options_.maxClients = std::clamp<std::size_t>(options_.maxClients, 1, ENET_PROTOCOL_MAXIMUM_PEER_ID - kSparePeers);
    const auto peers = options_.maxClients + kSparePeers;
    host_ = enet_host_create(&address, peers, kChannelCount, 0, 0);
    if (!host_) {
        error = "cannot listen on " + options_.bind + ":" + std::to_string(options_.port) +
                " (port in use?)";
        return false;
    }
    nextStatus_ = Now() + kStatusInterval;
    // Built after the host exists, because with port 0 the real port is known only from then on.
    // This string also tells this relay's own directory entries from those of others.
    publicAddress_ = options_.publicAddress.empty() ? options_.bind + ":" + std::to_string(port())
                                                    : options_.publicAddress;
    if (!options_.redis.empty()) {
        const auto redis = ParseServerAddress(options_.redis);
        if (!redis) {
            error = "the Redis address \"" + options_.redis + "\" is not HOST:PORT";
            return false;
        }
        directory_ = std::make_unique<RoomDirectory>(redis->host, redis->port, options_.directoryTtl);
        if (!directory_->Reconnect())
            Log::Warn("rooms: no room directory at ", options_.redis, " yet; serving local rooms");
        Log::Info("rooms: sharing rooms as ", publicAddress_);
    }
    Log::Info("rooms: listening on ", options_.bind, ":", port(), ", versions ",
              JoinList(options_.versions), ", at most ", options_.maxClients, " clients and ", options_.maxRooms,
              " rooms");
    return true;
}

std::uint16_t RoomRelay::port() const { return host_ ? host_->address.port : 0; }

// Waits in the first call, then drains the events already queued without waiting again. The timers
// are looked at after that, so they can run late by about the timeout.
void RoomRelay::Poll(std::uint32_t timeoutMs) {
    ENetEvent event;
    int got = enet_host_service(host_, &event, timeoutMs);
    while (got > 0) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: OnConnect(event.peer); break;
        case ENET_EVENT_TYPE_RECEIVE:
            // The packet belongs to this loop, not to the client, so it can be destroyed even when
            // OnReceive has dropped the sender.
            OnReceive(event.peer, *event.packet, event.channelID);
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT: OnDisconnect(event.peer); break;
        case ENET_EVENT_TYPE_NONE: break;
        }
        got = enet_host_check_events(host_, &event);
    }
    // Sends what the handlers queued now instead of at the next Poll.
    enet_host_flush(host_);
    if (Now() >= nextStatus_)
        StatusLine();
    if (directory_ && Now() >= nextRefresh_)
        RefreshDirectory();
}

DirectoryEntry RoomRelay::EntryOf(const Room& room) const {
    return {room.name, publicAddress_, static_cast<int>(room.actors.size()), room.maxPlayers,
            room.open};
}

// Writes every local room again, which renews its lifetime and brings its counts and open flag up
// to date. With the defaults, writes at 3, 6 and 9 seconds fall within the 10-second lifetime, so
// a room stays listed through two missed ones.
void RoomRelay::RefreshDirectory() {
    // Set before connecting, so that an unreachable Redis costs one connection timeout per
    // interval and not one per Poll.
    nextRefresh_ = Now() + options_.directoryRefresh;
    if (!directory_->available() && !directory_->Reconnect())
        return;
    std::vector<DirectoryEntry> entries;
    for (const auto& [name, room] : rooms_)
        entries.push_back(EntryOf(room));
    directory_->Refresh(entries);
}

void RoomRelay::RemoveRoom(const std::string& name) {
    Log::Info("rooms: room ", name, " removed");
    rooms_.erase(name);
    if (directory_)
        directory_->Remove(name);
}

// Local rooms come first, with exact counts, and the directory fills the places left up to
// kMaxListedRooms.
RoomList RoomRelay::ListRooms() {
    RoomList list;
    for (const auto& [name, room] : rooms_) {
        if (list.rooms.size() == kMaxListedRooms)
            return list;
        list.rooms.push_back({name, static_cast<std::uint8_t>(room.actors.size()), room.maxPlayers,
                              room.open});
    }
    if (!directory_)
        return list;
    for (const auto& entry : directory_->List(kMaxListedRooms)) {
        if (list.rooms.size() == kMaxListedRooms)
            break;
        // This relay's own entries may lag behind by a refresh, and a local room wins over a
        // remote one of the same name.
        if (entry.relay != publicAddress_ && !rooms_.contains(entry.room))
            list.rooms.push_back({entry.room, static_cast<std::uint8_t>(entry.players),
                                  static_cast<std::uint8_t>(entry.maxPlayers), entry.open});
    }
    return list;
}

// Returns false without sending anything when no other relay is found, so the caller still has to
// report the failure. A client already in a room is not moved.
bool RoomRelay::RedirectJoin(Client& client, const std::string& name, Operation operation) {
    if (!directory_ || !client.room.empty())
        return false;
    std::optional<DirectoryEntry> target;
    if (operation == Operation::join) {
        // Whether a named room is full or closed is not checked here, as the entry may be out of
        // date.
        target = directory_->Find(name);
    } else {
        for (auto& entry : directory_->List(kMaxListedRooms))
            if (entry.open && entry.players < entry.maxPlayers && entry.relay != publicAddress_) {
                target = entry;
                break;
            }
    }
    // An entry naming this relay is no use: the caller has already searched its own rooms, and a
    // redirect would send the player back here.
    if (!target || target->relay == publicAddress_)
        return false;
    Log::Info("rooms: sent ", client.name, " to ", target->relay, " for room ", target->room);
    Send(client.peer, Redirect{target->relay, target->room, operation});
    return true;
}

void RoomRelay::Run(const std::atomic<bool>& stop) {
    // The 100 ms timeout bounds how long an idle relay takes to notice the stop flag.
    while (!stop.load())
        Poll(100);
    // Only queues the disconnects. Without the flush after the loop they would not go out, since
    // nothing polls the host any more.
    for (auto& [peer, client] : clients_)
        enet_peer_disconnect(peer, 0);
    enet_host_flush(host_);
    Log::Info("rooms: stopped with ", clients_.size(), " clients in ", rooms_.size(), " rooms");
}

void RoomRelay::StatusLine() {
    nextStatus_ = Now() + kStatusInterval;
    std::size_t inRooms = 0;
    for (const auto& [name, room] : rooms_)
        inRooms += room.actors.size();
    Log::Info("rooms: status clients=", clients_.size(), " rooms=", rooms_.size(),
              " inRooms=", inRooms, " relayed=", relayed_);
}

// Admits a peer by adding it to clients_. A refused one is never added, so its later messages and
// its disconnect are ignored and leave the address count alone.
void RoomRelay::OnConnect(ENetPeer* peer) {
    auto& count = connectionsByAddress_[peer->address.host];
    if (count >= options_.connectionsPerAddress) {
        Log::Warn("rooms: refused a connection, ", count, " already from that address");
        Send(peer, Refused{"too many connections from this address"});
        // The later form lets the queued refusal reach the peer before the connection closes.
        enet_peer_disconnect_later(peer, 0);
        return;
    }
    if (clients_.size() >= options_.maxClients) {
        Log::Warn("rooms: refused a connection, ", clients_.size(), " clients already");
        Send(peer, Refused{"the room server is full, try again later"});
        enet_peer_disconnect_later(peer, 0);
        return;
    }
    // Counted after both checks, to match the decrement that OnDisconnect makes for admitted
    // clients.
    ++count;
    // Ten seconds of silence ends a connection on this side as on the client's.
    enet_peer_timeout(peer, 0, 10000, 10000);
    clients_.emplace(peer, Client{peer, false, {}, {}, 0,
                                  TokenBucket(options_.messagesPerSecond, options_.messageBurst,
                                              Now())});
}

// Also called by Drop. The room is left first, because Join looks up the name of each actor's peer
// in clients_ and expects to find it.
void RoomRelay::OnDisconnect(ENetPeer* peer) {
    const auto found = clients_.find(peer);
    if (found == clients_.end())
        return;
    Leave(found->second);
    if (auto count = connectionsByAddress_.find(peer->address.host);
        count != connectionsByAddress_.end() && --count->second == 0)
        connectionsByAddress_.erase(count);
    clients_.erase(found);
}

// Erases the client, so the reference passed in is dead afterwards and callers must return without
// touching it.
void RoomRelay::Drop(Client& client, const std::string& why) {
    Log::Warn("rooms: dropped ", client.name.empty() ? "a client" : client.name, ": ", why);
    // Copied out because OnDisconnect destroys the client that holds it.
    ENetPeer* peer = client.peer;
    OnDisconnect(peer);
    // ENet raises no disconnect event for this call, which is why the clean-up is done by hand
    // above.
    enet_peer_disconnect_now(peer, 0);
}

// The checks run from cheap to costly, so size and rate are settled before anything is decoded.
// Oversized or too frequent streams are just skipped, as a newer one replaces them, while the same
// fault on the reliable channel ends the connection.
void RoomRelay::OnReceive(ENetPeer* peer, const ENetPacket& packet, std::uint8_t channel) {
    const auto found = clients_.find(peer);
    if (found == clients_.end())
        return;
    Client& client = found->second;
    const bool stream = channel == kStreamChannel;
    if (packet.dataLength > (stream ? kMaxStreamMessage : kMaxReliableMessage)) {
        if (stream)
            return;
        Drop(client, "a message of " + std::to_string(packet.dataLength) + " bytes");
        return;
    }
    if (!client.bucket.Take(Now())) {
        if (!stream)
            Drop(client, "more messages than the rate allows");
        return;
    }
    auto decoded = Decode({packet.data, packet.dataLength});
    if (!decoded.message) {
        Drop(client, "a malformed message (" + decoded.error + ")");
        return;
    }
    // Streams must use the stream channel and everything else the reliable one. Otherwise a
    // message could pick the milder treatment given to streams above.
    if (stream != std::holds_alternative<Stream>(*decoded.message)) {
        Drop(client, "a message on the wrong channel");
        return;
    }
    Handle(client, *decoded.message);
}

// May drop the client, so the reference must not be used after this returns. The message is passed
// on as mutable because the relay methods write the true sender or owner into it.
void RoomRelay::Handle(Client& client, Message& message) {
    if (!client.greeted) {
        if (const auto* hello = std::get_if<Hello>(&message))
            Greet(client, *hello);
        else
            Drop(client, "a message before its greeting");
        return;
    }
    std::visit(
        [&](auto& m) {
            using T = std::decay_t<decltype(m)>;
            // Qualified because the member function ListRooms hides the message type of that name;
            // JoinRandom needs the same.
            if constexpr (std::is_same_v<T, engine::net::ListRooms>) {
                Send(client.peer, ListRooms());
            } else if constexpr (std::is_same_v<T, CreateRoom>) {
                Create(client, m);
            } else if constexpr (std::is_same_v<T, JoinRoom>) {
                Join(client, m.name, Operation::join);
            } else if constexpr (std::is_same_v<T, engine::net::JoinRandom>) {
                JoinRandom(client);
            } else if constexpr (std::is_same_v<T, LeaveRoom>) {
                Leave(client);
            } else if constexpr (std::is_same_v<T, SetRoomOpen>) {
                SetOpen(client, m.open);
            } else if constexpr (std::is_same_v<T, Call>) {
                RelayCall(client, m);
            } else if constexpr (std::is_same_v<T, Instantiate>) {
                AddObject(client, m);
            } else if constexpr (std::is_same_v<T, DestroyObject>) {
                RemoveObject(client, m.view);
            } else if constexpr (std::is_same_v<T, Stream>) {
                RelayStream(client, m);
            } else {
                Drop(client, "a message only the relay sends");
            }
        },
        message);
}

// Version and name are both checked before the client counts as greeted. A refused client stays in
// clients_ until its disconnect event arrives.
void RoomRelay::Greet(Client& client, const Hello& hello) {
    std::string reason;
    if (std::find(options_.versions.begin(), options_.versions.end(), hello.version) ==
        options_.versions.end())
        reason = "game version " + hello.version + " is not served here (this relay serves " +
                 JoinList(options_.versions) + ")";
    else
        reason = CheckPlayerName(hello.name);
    if (!reason.empty()) {
        Log::Info("rooms: refused ", hello.name, ": ", reason);
        Send(client.peer, Refused{reason});
        enet_peer_disconnect_later(client.peer, 0);
        return;
    }
    // Has to be set before the Handle call below, which would otherwise drop the client for
    // speaking before its greeting.
    client.greeted = true;
    client.name = hello.name;
    // Answers the greeting with the room list, as if the client had asked for it.
    Message list = engine::net::ListRooms{};
    Handle(client, list);
}

// Null for a client in the lobby: its room name is empty, and Create replaces an empty name before
// storing a room.
RoomRelay::Room* RoomRelay::RoomOf(const Client& client) {
    const auto found = rooms_.find(client.room);
    return found == rooms_.end() ? nullptr : &found->second;
}

void RoomRelay::Fail(Client& client, Operation operation, const std::string& reason) {
    Send(client.peer, OperationFailed{operation, reason});
}

// Counts on until a name is free here, since players may have picked such a name themselves. On
// port 7777 the first is "room-7777-1", or "room-7777-2" if that one exists.
std::string RoomRelay::FreeRoomName() {
    // The port keeps relays sharing a directory from naming rooms alike.
    std::string name;
    do
        name = "room-" + std::to_string(port()) + "-" + std::to_string(++roomSerial_);
    while (rooms_.contains(name));
    return name;
}

// The first failing check gives the reason. The directory claim comes last, so a request refused
// for a local reason never reserves a name across relays. When the directory is unavailable the
// room is still created, known to this relay alone until a refresh succeeds.
void RoomRelay::Create(Client& client, const CreateRoom& request) {
    std::string reason;
    const std::string name = request.name.empty() ? FreeRoomName() : request.name;
    if (!client.room.empty())
        reason = "already in a room";
    else if (request.maxPlayers < 1 || request.maxPlayers > kMaxRoomPlayers)
        reason = "a room holds 1 to " + std::to_string(kMaxRoomPlayers) + " players";
    else if (rooms_.size() >= options_.maxRooms)
        reason = "this relay holds its most rooms";
    else if (reason = CheckRoomName(name); reason.empty() && rooms_.contains(name))
        reason = "a room of that name exists";
    else if (reason.empty() && directory_ &&
             directory_->ClaimRoom({name, publicAddress_, 0, request.maxPlayers, true}) ==
                 RoomDirectory::Claim::taken)
        reason = "a room of that name exists";
    if (!reason.empty()) {
        Fail(client, Operation::create, reason);
        return;
    }
    Room& room = rooms_[name];
    room.name = name;
    room.maxPlayers = request.maxPlayers;
    Log::Info("rooms: ", client.name, " created room ", name, " for ", int(room.maxPlayers));
    // The creator enters by the normal path, which makes it actor 1 and master of the empty room.
    Join(client, name, Operation::create);
}

// Serves named joins, random joins and the creator's own entry; the operation tells the client
// which request is answered. The order of the messages matters: the others hear of the newcomer,
// then the newcomer gets the room's state and after it the live objects.
void RoomRelay::Join(Client& client, const std::string& name, Operation operation) {
    const auto found = rooms_.find(name);
    std::string reason;
    if (!client.room.empty())
        reason = "already in a room";
    else if (found == rooms_.end())
        reason = "no room of that name";
    else if (!found->second.open)
        reason = "the room is closed";
    else if (found->second.actors.size() >= found->second.maxPlayers)
        reason = "the room is full";
    // Only a name unknown here is looked up elsewhere. A local room that is full or closed fails
    // at once.
    if (found == rooms_.end() && RedirectJoin(client, name, operation))
        return;
    if (!reason.empty()) {
        Fail(client, operation, reason);
        return;
    }
    Room& room = found->second;
    client.room = name;
    // Numbers are not reused within a room, so a late message about an actor who left cannot be
    // taken for a newer one.
    client.actor = room.nextActor++;
    if (room.actors.empty())
        room.master = client.actor;
    // Actor numbers start at 1, so 0 excludes nobody. The newcomer is added after this and
    // therefore gets no notice of its own arrival.
    SendAll(Others(room, 0), ActorJoined{{client.actor, client.name}}, kReliableChannel);
    room.actors[client.actor] = client.peer;
    RoomJoined joined{name, client.actor, room.master, room.maxPlayers,
                      operation == Operation::create, {}};
    // Includes the newcomer itself, already in the map by now.
    for (const auto& [number, peer] : room.actors)
        joined.actors.push_back({number, clients_.at(peer).name});
    Send(client.peer, joined);
    // Replays the objects created before this player came, after the actor list that names their
    // owners.
    for (const auto& [view, object] : room.objects)
        Send(client.peer, object);
    Log::Info("rooms: ", client.name, " joined room ", name, " as actor ", client.actor, " (",
              room.actors.size(), "/", int(room.maxPlayers), ")");
}

// Takes the first open room with a free place in name order, and asks the directory once none is
// found here.
void RoomRelay::JoinRandom(Client& client) {
    for (const auto& [name, room] : rooms_)
        if (room.open && room.actors.size() < room.maxPlayers && client.room.empty()) {
            Join(client, name, Operation::joinRandom);
            return;
        }
    if (RedirectJoin(client, {}, Operation::joinRandom))
        return;
    Fail(client, Operation::joinRandom, client.room.empty() ? "no open room" : "already in a room");
}

// Takes a client out of its room and does nothing in the lobby, so it can serve a request, a
// disconnect and a drop alike. The remaining players are told first of the destroyed objects, then
// of the departure, then of a new master.
void RoomRelay::Leave(Client& client) {
    Room* room = RoomOf(client);
    if (!room)
        return;
    const auto actor = client.actor;
    room->actors.erase(actor);
    client.room.clear();
    client.actor = 0;
    // On a disconnect the peer is no longer connected and gets no reply.
    if (client.peer->state == ENET_PEER_STATE_CONNECTED)
        Send(client.peer, RoomLeft{});
    Log::Info("rooms: ", client.name, " left room ", room->name, " (", room->actors.size(), "/",
              int(room->maxPlayers), ")");
    if (room->actors.empty()) {
        RemoveRoom(room->name);
        // Past this point at least one actor remains, which choosing a new master relies on.
        return;
    }
    const auto others = Others(*room, 0);
    // The leaver's objects go with it. erase returns the next element, so the loop steps forward
    // by hand in the other case alone.
    for (auto object = room->objects.begin(); object != room->objects.end();) {
        if (object->second.owner != actor) {
            ++object;
            continue;
        }
        SendAll(others, DestroyObject{object->first}, kReliableChannel);
        object = room->objects.erase(object);
    }
    SendAll(others, ActorLeft{actor}, kReliableChannel);
    if (room->master == actor) {
        // The map is sorted, so the longest-present actor takes over: when 1 leaves 2, 3 and 5,
        // the master becomes 2.
        room->master = room->actors.begin()->first;
        SendAll(others, MasterChanged{room->master}, kReliableChannel);
        Log::Info("rooms: room ", room->name, " handed to actor ", room->master);
    }
}

// Only the master may change this, and other requests are ignored without an answer. Other relays
// see the change at the next directory refresh.
void RoomRelay::SetOpen(Client& client, bool open) {
    Room* room = RoomOf(client);
    if (!room || room->master != client.actor || room->open == open)
        return;
    room->open = open;
    Log::Info("rooms: room ", room->name, open ? " opened" : " closed", " to joins");
}

// Collects the room's peers apart from one actor number; 0 leaves out nobody.
std::vector<ENetPeer*> RoomRelay::Others(const Room& room, std::int32_t except) const {
    std::vector<ENetPeer*> peers;
    for (const auto& [number, peer] : room.actors)
        if (number != except)
            peers.push_back(peer);
    return peers;
}

void RoomRelay::RelayCall(Client& client, Call& call) {
    Room* room = RoomOf(client);
    if (!room)
        return;
    // Overwrites whatever the client sent, so receivers see the real caller.
    call.sender = client.actor;
    std::vector<ENetPeer*> peers;
    switch (call.target) {
    case CallTarget::others: peers = Others(*room, client.actor); break;
    // The caller gets its own call back too, in the same order as the others see it.
    case CallTarget::all: peers = Others(*room, 0); break;
    // The master is always one of the room's actors, because Join and Leave change it together
    // with the map, so at() finds it.
    case CallTarget::master: peers = {room->actors.at(room->master)}; break;
    }
    SendAll(peers, call, kReliableChannel);
}

void RoomRelay::AddObject(Client& client, Instantiate& object) {
    // Dividing a view number by kViewsPerActor gives the actor it belongs to: actor 3 may use 3 *
    // kViewsPerActor up to 4 * kViewsPerActor - 1. Players can thus number objects themselves
    // without clashing.
    Room* room = RoomOf(client);
    if (!room || object.prefab.empty() || object.view / kViewsPerActor != client.actor ||
        room->objects.contains(object.view))
        return;
    object.owner = client.actor;
    // Kept so that Join can replay it to later players.
    room->objects[object.view] = object;
    SendAll(Others(*room, client.actor), object, kReliableChannel);
}

// An object can be removed by its owner alone. The owner gets no echo, having asked for it.
void RoomRelay::RemoveObject(Client& client, std::int32_t view) {
    Room* room = RoomOf(client);
    if (!room)
        return;
    const auto found = room->objects.find(view);
    if (found == room->objects.end() || found->second.owner != client.actor)
        return;
    room->objects.erase(found);
    SendAll(Others(*room, client.actor), DestroyObject{view}, kReliableChannel);
}

void RoomRelay::RelayStream(Client& client, Stream& stream) {
    Room* room = RoomOf(client);
    if (!room)
        return;
    // A stream may arrive before its object is created or after it is destroyed, as the channels
    // are not ordered against each other. It is then skipped.
    const auto found = room->objects.find(stream.view);
    if (found == room->objects.end() || found->second.owner != client.actor)
        return;
    stream.sender = client.actor;
    SendAll(Others(*room, client.actor), stream, kStreamChannel);
}

void RoomRelay::Send(ENetPeer* peer, const Message& message) {
    SendAll({peer}, message, kReliableChannel);
}

// Encodes once and shares one packet among all the peers. The message must be complete by now,
// since later changes to it are not sent.
void RoomRelay::SendAll(const std::vector<ENetPeer*>& peers, const Message& message,
                        std::uint8_t channel) {
    if (peers.empty())
        return;
    const auto bytes = Encode(message);
    // Without the reliable flag ENet does not resend a lost stream packet, and it discards one
    // that arrives after a newer one.
    const auto flags = channel == kReliableChannel ? static_cast<unsigned>(ENET_PACKET_FLAG_RELIABLE) : 0u;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    for (ENetPeer* peer : peers)
        if (enet_peer_send(peer, channel, packet) == 0)
            ++relayed_;
    // Each successful send holds a reference and ENet frees the packet after the last. If every
    // send failed nobody holds it, so it is freed here.
    if (packet->referenceCount == 0)
        enet_packet_destroy(packet);
}

}  // namespace server
