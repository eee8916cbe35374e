#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/protocol/RoomMessages.h"

struct _ENetHost;
struct _ENetPeer;

namespace engine::net {

/// A network object as every side of the room knows it: named prefab + "(Clone)".
struct NetworkObject {
    std::int32_t view = 0;
    std::int32_t owner = 0;
    std::string prefab;
    std::string name;
    float x = 0, y = 0, z = 0;
};

/// A remote call as it arrives; `sender` is the actor number the relay stamped.
struct RemoteCall {
    std::int32_t sender = 0;
    std::int32_t view = 0;
    std::string method;
    std::vector<std::string> args;
};

/// The game's side of the room relay. Poll it once a frame from the main thread: every
/// callback runs inside Poll, never from another thread.
class RoomClient {
public:
    enum class Status { disconnected, connecting, lobby, joining, room };

    RoomClient();
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    /// Starts connecting; false (and nothing started) when the address cannot be resolved.
    bool Connect(const std::string& host, std::uint16_t port, const std::string& version,
                 const std::string& playerName);
    void Disconnect();
    /// Sends and receives; `now` is in seconds (real time) and paces the stream ticks.
    void Poll(double now);

    void RequestRoomList();
    /// An empty name lets the relay name the room.
    void CreateRoom(const std::string& name, std::uint8_t maxPlayers);
    void JoinRoom(const std::string& name);
    void JoinRandomRoom();
    void LeaveRoom();
    /// Master only: closed rooms take no more joins and leave the random pool.
    void SetRoomOpen(bool open);

    /// False (nothing sent) outside a room or when the call passes the relay's 16-KiB limit,
    /// which would cost the connection.
    bool Call(std::int32_t view, const std::string& method, CallTarget target,
              std::vector<std::string> args = {});
    /// Creates an owned network object, named prefab + "(Clone)" here and on every other
    /// side; returns its view number (0 when not in a room).
    std::int32_t Instantiate(const std::string& prefab, float x = 0, float y = 0, float z = 0);
    void Destroy(std::int32_t view);
    /// Called every stream tick (20 a second) for an owned view; the items it leaves in the
    /// list are sent unreliably, and an empty list sends nothing; items over 8 KiB are left out.
    void SetStreamWriter(std::int32_t view, std::function<void(std::vector<std::string>&)> writer);

    Status status() const { return status_; }
    bool connected() const { return status_ == Status::lobby || status_ == Status::joining || status_ == Status::room; }
    bool inRoom() const { return status_ == Status::room; }
    bool inLobby() const { return status_ == Status::lobby; }
    bool isMaster() const { return inRoom() && self_ == master_; }
    std::int32_t actorNumber() const { return self_; }
    std::int32_t masterActor() const { return master_; }
    const std::string& roomName() const { return roomName_; }
    std::uint8_t roomMaxPlayers() const { return roomMaxPlayers_; }
    /// Actors in the room by number, this player included.
    const std::map<std::int32_t, std::string>& actors() const { return actors_; }
    const std::vector<RoomInfo>& roomList() const { return roomList_; }
    const std::map<std::int32_t, NetworkObject>& objects() const { return objects_; }
    const NetworkObject* FindObject(const std::string& name) const;
    /// Milliseconds, ENet's running estimate (it starts at 500 until pings are answered).
    std::uint32_t roundTripTime() const;
    /// The relay's reason when it refused this client (another game version, a bad name).
    const std::string& refusedReason() const { return refusedReason_; }

    std::function<void()> onConnectedToLobby, onRoomListUpdate, onCreatedRoom, onJoinedRoom,
        onLeftRoom, onDisconnected;
    std::function<void(std::int32_t, const std::string&)> onOtherJoined;
    std::function<void(std::int32_t)> onOtherLeft, onMasterChanged;
    std::function<void(const std::string&)> onCreateFailed, onJoinFailed, onRandomJoinFailed;
    std::function<void(const RemoteCall&)> onCall;
    std::function<void(const NetworkObject&)> onObjectCreated, onObjectDestroyed;
    std::function<void(std::int32_t view, std::int32_t sender, const std::vector<std::string>&)>
        onStream;

private:
    void Send(const Message& message);
    void Handle(Message& message);
    void OnJoined(const RoomJoined& joined);
    void ClearRoom();
    void AddObject(const engine::net::Instantiate& object);
    void RemoveObject(std::int32_t view);
    void TickStreams(double now);
    void Closed();
    bool Open(const std::string& host, std::uint16_t port);
    void FollowRedirect(const Redirect& redirect);
    void FireFailure(Operation operation, const std::string& reason);

    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    Status status_ = Status::disconnected;
    std::string version_, playerName_;
    std::string roomName_;
    std::uint8_t roomMaxPlayers_ = 0;
    std::int32_t self_ = 0, master_ = 0;
    std::int32_t nextView_ = 1;
    std::map<std::int32_t, std::string> actors_;
    std::vector<RoomInfo> roomList_;
    std::map<std::int32_t, NetworkObject> objects_;
    std::map<std::int32_t, std::function<void(std::vector<std::string>&)>> writers_;
    std::string refusedReason_;
    double nextTick_ = 0;
    /// A join being repeated on the relay that holds the room; the game sees only the join.
    std::optional<Redirect> redirect_;
};

}  // namespace engine::net
