/*
 * Runs the game's end of one ENet connection to a room relay as a state machine: disconnected,
 * connecting, lobby, joining, room. Requests check the status and send a message; Poll later
 * receives the answer, and Handle moves the status on, updates the room data and fires the
 * callback. A status change comes before the callback that reports it, so game code may start its
 * next request from inside that callback. A redirect carries a pending join over to another relay
 * while the status stays at joining.
 */
#include "engine/net/RoomClient.h"

#include <enet/enet.h>

#include <limits>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/net/protocol/ServerAddress.h"

namespace engine::net {

namespace {

constexpr double kStreamInterval = 1.0 / 20;  // 20 stream ticks a second
constexpr std::uint32_t kSilenceMs = 10000;

void InitializeEnet() {
    static std::once_flag once;
    std::call_once(once, [] { enet_initialize(); });
}

template <class F, class... Args>
void Fire(const F& callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

}  // namespace

RoomClient::RoomClient() { InitializeEnet(); }

RoomClient::~RoomClient() {
    // Tells the relay at once instead of leaving it to time out. No callback fires here, and the
    // peer must go first because its memory belongs to the host.
    if (peer_)
        enet_peer_disconnect_now(peer_, 0);
    if (host_)
        enet_host_destroy(host_);
}

bool RoomClient::Connect(const std::string& host, std::uint16_t port, const std::string& version,
                         const std::string& playerName) {
    // True also covers an attempt or connection already under way; the new arguments are then
    // ignored.
    if (status_ != Status::disconnected)
        return true;
    if (!Open(host, port))
        return false;
    version_ = version;
    playerName_ = playerName;
    refusedReason_.clear();
    redirect_.reset();
    status_ = Status::connecting;
    return true;
}

bool RoomClient::Open(const std::string& host, std::uint16_t port) {
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        Log::Warn("rooms: cannot resolve the room server ", host);
        return false;
    }
    address.port = port;
    // The host is kept across reconnects and redirects. It has a single peer slot, so an old peer
    // must be released before enet_host_connect can succeed again.
    if (!host_)
        host_ = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    if (!host_)
        return false;
    peer_ = enet_host_connect(host_, &address, kChannelCount, 0);
    if (!peer_)
        return false;
    // With the minimum and maximum equal, ENet gives up after about 10 seconds without
    // acknowledgement, whatever the round trip time.
    enet_peer_timeout(peer_, 0, kSilenceMs, kSilenceMs);
    return true;
}

void RoomClient::FireFailure(Operation operation, const std::string& reason) {
    // Back to the lobby before the callback, so that the callback can try another room; the
    // request methods refuse any other status.
    if (status_ == Status::joining)
        status_ = Status::lobby;
    Fire(operation == Operation::create ? onCreateFailed
         : operation == Operation::join ? onJoinFailed
                                        : onRandomJoinFailed,
         reason);
}

void RoomClient::FollowRedirect(const Redirect& redirect) {
    const auto address = ParseServerAddress(redirect.address);
    // One hop only: a relay that sends the client on again has a stale directory.
    if (redirect_ || status_ != Status::joining || !address) {
        redirect_.reset();
        FireFailure(redirect.operation, "the room could not be reached");
        return;
    }
    // This kind of disconnect raises no ENet event, so Closed does not run and the game hears
    // nothing of the move. It also frees the one peer slot that Open needs.
    enet_peer_disconnect_now(peer_, 0);
    peer_ = nullptr;
    if (!Open(address->host, address->port)) {
        Closed();
        return;
    }
    // Remembered until the new relay answers: its room list triggers the repeated join in Handle.
    redirect_ = redirect;
}

void RoomClient::Disconnect() {
    if (!peer_)
        return;
    enet_peer_disconnect_now(peer_, 0);
    Closed();
}

void RoomClient::Closed() {
    peer_ = nullptr;
    redirect_.reset();
    // Read before the reset so that onDisconnected fires once per connection. ClearRoom runs
    // first, so the game sees its objects destroyed before it hears of the disconnect.
    const bool was = status_ != Status::disconnected;
    ClearRoom();
    status_ = Status::disconnected;
    roomList_.clear();
    if (was)
        Fire(onDisconnected);
}

void RoomClient::Poll(double now) {
    if (!host_)
        return;
    // Streams are queued before the service loop, which then sends them in this same poll.
    if (inRoom())
        TickStreams(now);
    ENetEvent event;
    while (host_ && enet_host_service(host_, &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Send(Hello{version_, playerName_});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            auto decoded = Decode({event.packet->data, event.packet->dataLength});
            // ENet hands over ownership of a received packet, so it is released here whether or
            // not it decoded.
            enet_packet_destroy(event.packet);
            if (decoded.message)
                Handle(*decoded.message);
            else
                Log::Warn("rooms: ignored a malformed message from the relay (", decoded.error, ")");
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // Reached when the relay hangs up, when it falls silent, and when a connection attempt
            // gets no answer.
            Closed();
        }
    }
    // Sends what the handlers and callbacks queued during the loop now, not a frame later.
    if (host_)
        enet_host_flush(host_);
}

void RoomClient::Send(const Message& message) {
    if (!peer_)
        return;
    // Streams go unreliably on a channel of their own, so a lost reliable message being resent
    // does not hold them up.
    const bool stream = std::holds_alternative<Stream>(message);
    const auto bytes = Encode(message);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                            stream ? 0u : static_cast<unsigned>(ENET_PACKET_FLAG_RELIABLE));
    // ENet takes the packet over only when the send succeeds; after a failure it is still ours to
    // free.
    if (enet_peer_send(peer_, stream ? kStreamChannel : kReliableChannel, packet) != 0)
        enet_packet_destroy(packet);
}

void RoomClient::RequestRoomList() {
    if (connected())
        Send(ListRooms{});
}

void RoomClient::CreateRoom(const std::string& name, std::uint8_t maxPlayers) {
    if (!inLobby()) {
        Fire(onCreateFailed, std::string("not in the lobby"));
        return;
    }
    // Blocks a second request until the relay answers this one. The message type below needs its
    // namespace because the method of the same name hides it.
    status_ = Status::joining;
    Send(engine::net::CreateRoom{name, maxPlayers});
}

void RoomClient::JoinRoom(const std::string& name) {
    if (!inLobby()) {
        Fire(onJoinFailed, std::string("not in the lobby"));
        return;
    }
    status_ = Status::joining;
    Send(engine::net::JoinRoom{name});
}

void RoomClient::JoinRandomRoom() {
    if (!inLobby()) {
        Fire(onRandomJoinFailed, std::string("not in the lobby"));
        return;
    }
    status_ = Status::joining;
    Send(JoinRandom{});
}

void RoomClient::LeaveRoom() {
    // The status stays at room until RoomLeft arrives, so room messages are still handled
    // meanwhile.
    if (inRoom())
        Send(engine::net::LeaveRoom{});
}

void RoomClient::SetRoomOpen(bool open) {
    if (isMaster())
        Send(engine::net::SetRoomOpen{open});
}

bool RoomClient::Call(std::int32_t view, const std::string& method, CallTarget target,
                      std::vector<std::string> args) {
    if (!inRoom())
        return false;
    const engine::net::Call call{target, 0, view, method, std::move(args)};
    // Measures the encoded size, since many small arguments can pass the limit together. The
    // sender is left 0 for the relay to fill in.
    if (Encode(call).size() > kMaxReliableMessage || method.size() > kMaxMethodName ||
        call.args.size() > kMaxCallArgs) {
        Log::Warn("rooms: the call ", method, " is too large to send");
        return false;
    }
    Send(call);
    return true;
}

std::int32_t RoomClient::Instantiate(const std::string& prefab, float x, float y, float z) {
    if (!inRoom() || nextView_ >= kViewsPerActor)
        return 0;
    // The relay hands out our actor number: one whose view numbers would not fit owns none.
    const std::int64_t view = std::int64_t(self_) * kViewsPerActor + nextView_;
    // With 1000 views per actor, actor 3's second object gets 3 × 1000 + 2 = 3002. Actor 2147483
    // can still use n = 647, which gives exactly the 32-bit maximum, but not 648. The sum is made
    // in 64 bits so that this test sees the true value.
    if (self_ < 1 || view > std::numeric_limits<std::int32_t>::max())
        return 0;
    // Numbers are not reused after Destroy, so they can run out during a long stay; ClearRoom
    // starts them over.
    ++nextView_;
    const engine::net::Instantiate object{std::int32_t(view), self_, prefab, x, y, z};
    Send(object);
    // Added without waiting for the relay, so onObjectCreated has run by the time the view number
    // is returned.
    AddObject(object);
    return object.view;
}

void RoomClient::Destroy(std::int32_t view) {
    const auto found = objects_.find(view);
    if (found == objects_.end() || found->second.owner != self_)
        return;
    Send(DestroyObject{view});
    RemoveObject(view);
}

void RoomClient::SetStreamWriter(std::int32_t view,
                                 std::function<void(std::vector<std::string>&)> writer) {
    // The view need not exist yet: TickStreams skips a writer until its view is an object this
    // actor owns.
    writers_[view] = std::move(writer);
}

void RoomClient::TickStreams(double now) {
    // A tick due at 10.00 and polled at 10.02 sets the next to 10.05, so small delays do not add
    // up. Polled at 10.30, it sets 10.30 and the rhythm restarts there.
    if (now < nextTick_)
        return;
    // A long frame sends one tick, not a backlog.
    nextTick_ = std::max(nextTick_ + kStreamInterval, now);
    for (const auto& [view, writer] : writers_) {
        const auto object = objects_.find(view);
        if (!writer || object == objects_.end() || object->second.owner != self_)
            continue;
        Stream stream{view, self_, {}};
        // Runs inside the loop over writers_, so a writer must not destroy its own view, which
        // would erase the entry in use.
        writer(stream.items);
        // Oversized items go first, so they do not use up places in the item limit; after that the
        // earliest items are kept.
        std::erase_if(stream.items, [](const std::string& item) { return item.size() > kMaxStreamItem; });
        if (stream.items.size() > kMaxStreamItems)
            stream.items.resize(kMaxStreamItems);
        if (!stream.items.empty())
            Send(stream);
    }
}

const NetworkObject* RoomClient::FindObject(const std::string& name) const {
    // Clones of one prefab share a name; the map's order makes the lowest view number win.
    for (const auto& [view, object] : objects_)
        if (object.name == name)
            return &object;
    return nullptr;
}

std::uint32_t RoomClient::roundTripTime() const { return peer_ ? peer_->roundTripTime : 0; }

void RoomClient::AddObject(const engine::net::Instantiate& object) {
    NetworkObject added{object.view, object.owner, object.prefab, object.prefab + "(Clone)",
                        object.x, object.y, object.z};
    objects_[object.view] = added;
    Fire(onObjectCreated, added);
}

void RoomClient::RemoveObject(std::int32_t view) {
    const auto found = objects_.find(view);
    if (found == objects_.end())
        return;
    // Copied and erased before the callback, which therefore gets a valid object but no longer
    // finds it in objects().
    const NetworkObject removed = found->second;
    objects_.erase(found);
    writers_.erase(view);
    Fire(onObjectDestroyed, removed);
}

void RoomClient::ClearRoom() {
    // Takes the first entry afresh each time, because a callback may itself remove objects and
    // invalidate an iterator.
    while (!objects_.empty())
        RemoveObject(objects_.begin()->first);
    writers_.clear();
    actors_.clear();
    roomName_.clear();
    self_ = master_ = 0;
    nextView_ = 1;
}

void RoomClient::OnJoined(const RoomJoined& joined) {
    status_ = Status::room;
    roomName_ = joined.room;
    roomMaxPlayers_ = joined.maxPlayers;
    self_ = joined.self;
    master_ = joined.master;
    for (const auto& actor : joined.actors)
        actors_[actor.number] = actor.name;
    Fire(joined.created ? onCreatedRoom : onJoinedRoom);
}

void RoomClient::Handle(Message& message) {
    std::visit(
        [&](auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, Refused>) {
                refusedReason_ = m.reason;
                redirect_.reset();
                Log::Warn("rooms: the relay refused this game: ", m.reason);
            } else if constexpr (std::is_same_v<T, RoomList>) {
                roomList_ = std::move(m.rooms);
                // The list shows that the new relay has let us in. The join is repeated by room
                // name, whatever the first request was, and onConnectedToLobby is not fired.
                if (redirect_ && status_ == Status::joining) {
                    Send(engine::net::JoinRoom{redirect_->room});
                } else if (status_ == Status::connecting) {
                    status_ = Status::lobby;
                    Fire(onConnectedToLobby);
                }
                Fire(onRoomListUpdate);
            } else if constexpr (std::is_same_v<T, RoomJoined>) {
                redirect_.reset();
                OnJoined(m);
            } else if constexpr (std::is_same_v<T, OperationFailed>) {
                // After a redirect the relay answers a plain join, but the game may have asked for
                // a random room; the remembered operation picks the callback it expects.
                const auto operation = redirect_ ? redirect_->operation : m.operation;
                redirect_.reset();
                FireFailure(operation, m.reason);
            } else if constexpr (std::is_same_v<T, Redirect>) {
                FollowRedirect(m);
            } else if constexpr (std::is_same_v<T, ActorJoined>) {
                actors_[m.actor.number] = m.actor.name;
                Fire(onOtherJoined, m.actor.number, m.actor.name);
            } else if constexpr (std::is_same_v<T, ActorLeft>) {
                actors_.erase(m.number);
                Fire(onOtherLeft, m.number);
            } else if constexpr (std::is_same_v<T, MasterChanged>) {
                master_ = m.number;
                Fire(onMasterChanged, m.number);
            } else if constexpr (std::is_same_v<T, RoomLeft>) {
                ClearRoom();
                status_ = Status::lobby;
                Fire(onLeftRoom);
            } else if constexpr (std::is_same_v<T, engine::net::Call>) {
                Fire(onCall, RemoteCall{m.sender, m.view, m.method, m.args});
            } else if constexpr (std::is_same_v<T, engine::net::Instantiate>) {
                if (inRoom())
                    AddObject(m);
            } else if constexpr (std::is_same_v<T, DestroyObject>) {
                RemoveObject(m.view);
            } else if constexpr (std::is_same_v<T, Stream>) {
                // Streams travel apart from reliable messages, so one can arrive before its object
                // is created or after it is destroyed; those are dropped.
                if (inRoom() && objects_.contains(m.view))
                    Fire(onStream, m.view, m.sender, m.items);
            }
        },
        message);
}

}  // namespace engine::net
