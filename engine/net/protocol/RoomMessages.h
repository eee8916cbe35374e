#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine::net {

/// Sizes both sides hold to; the relay refuses anything larger.
inline constexpr std::size_t kMaxReliableMessage = 16 * 1024;
inline constexpr std::size_t kMaxStreamItem = 8 * 1024;
inline constexpr std::size_t kMaxPlayerName = 24;
inline constexpr std::size_t kMaxRoomName = 32;
inline constexpr std::size_t kMaxVersion = 32;
inline constexpr std::size_t kMaxReason = 200;
inline constexpr std::size_t kMaxAddress = 260;
inline constexpr std::size_t kMaxMethodName = 64;
inline constexpr std::size_t kMaxPrefabName = 64;
inline constexpr std::size_t kMaxCallArgs = 16;
inline constexpr std::size_t kMaxStreamItems = 8;
inline constexpr std::size_t kMaxListedRooms = 200;
inline constexpr std::size_t kMaxRoomPlayers = 16;

/// View numbers of an actor's objects are actor × this + n; lower numbers are scene views.
inline constexpr std::int32_t kViewsPerActor = 1000;

/// ENet channels: room operations and calls are reliable, streams unreliable sequenced.
inline constexpr std::uint8_t kReliableChannel = 0;
inline constexpr std::uint8_t kStreamChannel = 1;
inline constexpr std::size_t kChannelCount = 2;

struct Hello { std::string version, name; };
struct Refused { std::string reason; };
struct ListRooms {};
struct RoomInfo {
    std::string name;
    std::uint8_t players = 0, maxPlayers = 0;
    bool open = true;
};
struct RoomList { std::vector<RoomInfo> rooms; };
/// An empty name asks the relay to name the room.
struct CreateRoom { std::string name; std::uint8_t maxPlayers = 2; };
struct JoinRoom { std::string name; };
struct JoinRandom {};
struct LeaveRoom {};
struct SetRoomOpen { bool open = true; };
struct Actor { std::int32_t number = 0; std::string name; };
struct RoomJoined {
    std::string room;
    std::int32_t self = 0, master = 0;
    std::uint8_t maxPlayers = 0;
    bool created = false;
    std::vector<Actor> actors;
};
enum class Operation : std::uint8_t { create = 1, join = 2, joinRandom = 3 };
struct OperationFailed { Operation operation = Operation::create; std::string reason; };
struct ActorJoined { Actor actor; };
struct ActorLeft { std::int32_t number = 0; };
struct MasterChanged { std::int32_t number = 0; };
struct RoomLeft {};
enum class CallTarget : std::uint8_t { others = 0, master = 1, all = 2 };
/// `sender` is written by the relay; whatever a client puts there is overwritten.
struct Call {
    CallTarget target = CallTarget::others;
    std::int32_t sender = 0, view = 0;
    std::string method;
    std::vector<std::string> args;
};
/// A network object; `owner` is stamped by the relay.
struct Instantiate {
    std::int32_t view = 0, owner = 0;
    std::string prefab;
    float x = 0, y = 0, z = 0;
};
struct DestroyObject { std::int32_t view = 0; };
/// One network tick of an owned view; `sender` is stamped by the relay.
struct Stream {
    std::int32_t view = 0, sender = 0;
    std::vector<std::string> items;
};

/// The room asked for lives on another relay: the client reconnects there and repeats the join.
struct Redirect {
    std::string address;  ///< HOST:PORT
    std::string room;
    Operation operation = Operation::join;
};

using Message = std::variant<Hello, Refused, ListRooms, RoomList, CreateRoom, JoinRoom,
                             JoinRandom, LeaveRoom, SetRoomOpen, RoomJoined, OperationFailed,
                             ActorJoined, ActorLeft, MasterChanged, RoomLeft, Call, Instantiate,
                             DestroyObject, Stream, Redirect>;

/// The bytes of one message: a type byte (its index in Message, plus one), then its fields.
std::vector<std::uint8_t> Encode(const Message& message);

struct Decoded {
    std::optional<Message> message;
    std::string error;  ///< why the bytes were refused, when `message` is empty
};
/// Never reads past the end: unknown types, short fields, oversized texts or counts and
/// trailing bytes all come back as an error.
Decoded Decode(std::span<const std::uint8_t> bytes);

}  // namespace engine::net
