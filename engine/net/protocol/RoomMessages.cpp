/*
 * Turns each room message into bytes and back. Encode writes a type byte and lets std::visit pick
 * the Put overload for the held struct; Decode reads that byte, and GetByIndex picks the matching
 * Get. A Put and its Get form a pair: both must handle the same fields in the same order and
 * width, since the bytes carry no field names or tags. The Get functions don't stop at an error.
 * They rely on WireReader remembering the first failure and returning zero values afterwards, and
 * Decode checks for it once at the end.
 */
#include "engine/net/protocol/RoomMessages.h"

#include "engine/net/protocol/WireReader.h"
#include "engine/net/protocol/WireWriter.h"

namespace engine::net {

namespace {

// Names are counted in characters; a UTF-8 character takes at most four bytes.
constexpr std::size_t kNameBytes = 4 * kMaxRoomName;

// Messages without fields consist of the type byte alone. The empty overloads are still needed,
// because Encode's visitor must compile for every alternative of Message.
void Put(WireWriter&, const ListRooms&) {}
void Put(WireWriter&, const JoinRandom&) {}
void Put(WireWriter&, const LeaveRoom&) {}
void Put(WireWriter&, const RoomLeft&) {}
void Put(WireWriter& w, const Hello& m) { w.Text(m.version); w.Text(m.name); }
void Put(WireWriter& w, const Refused& m) { w.Text(m.reason); }
// Put applies no limits of its own, while Get does: a list of 201 rooms would be encoded here but
// refused by Decode.
void Put(WireWriter& w, const RoomList& m) {
    w.U16(static_cast<std::uint16_t>(m.rooms.size()));
    for (const auto& room : m.rooms) {
        w.Text(room.name);
        w.U8(room.players);
        w.U8(room.maxPlayers);
        w.Bool(room.open);
    }
}
void Put(WireWriter& w, const CreateRoom& m) { w.Text(m.name); w.U8(m.maxPlayers); }
void Put(WireWriter& w, const JoinRoom& m) { w.Text(m.name); }
void Put(WireWriter& w, const SetRoomOpen& m) { w.Bool(m.open); }
// Actor is not a Message alternative and so has no type byte. This overload writes the nested part
// shared by RoomJoined and ActorJoined, and has to be declared before them.
void Put(WireWriter& w, const Actor& a) { w.I32(a.number); w.Text(a.name); }
void Put(WireWriter& w, const RoomJoined& m) {
    w.Text(m.room);
    w.I32(m.self);
    w.I32(m.master);
    w.U8(m.maxPlayers);
    w.Bool(m.created);
    w.U16(static_cast<std::uint16_t>(m.actors.size()));
    for (const auto& actor : m.actors)
        Put(w, actor);
}
void Put(WireWriter& w, const OperationFailed& m) {
    w.U8(static_cast<std::uint8_t>(m.operation));
    w.Text(m.reason);
}
void Put(WireWriter& w, const ActorJoined& m) { Put(w, m.actor); }
void Put(WireWriter& w, const ActorLeft& m) { w.I32(m.number); }
void Put(WireWriter& w, const MasterChanged& m) { w.I32(m.number); }
void PutList(WireWriter& w, const std::vector<std::string>& list) {
    w.U16(static_cast<std::uint16_t>(list.size()));
    for (const auto& item : list)
        w.Text(item);
}
void Put(WireWriter& w, const Call& m) {
    w.U8(static_cast<std::uint8_t>(m.target));
    w.I32(m.sender);
    w.I32(m.view);
    w.Text(m.method);
    PutList(w, m.args);
}
void Put(WireWriter& w, const Instantiate& m) {
    w.I32(m.view);
    w.I32(m.owner);
    w.Text(m.prefab);
    w.F32(m.x);
    w.F32(m.y);
    w.F32(m.z);
}
void Put(WireWriter& w, const DestroyObject& m) { w.I32(m.view); }
void Put(WireWriter& w, const Stream& m) {
    w.I32(m.view);
    w.I32(m.sender);
    PutList(w, m.items);
}

void Put(WireWriter& w, const Redirect& m) {
    w.Text(m.address);
    w.Text(m.room);
    w.U8(static_cast<std::uint8_t>(m.operation));
}

// Accepts 1 to 3, the values of Operation. After a short read U8 gives 0 and this calls Fail as
// well, but the reader keeps its first error, so the report still names the short message. The
// cast value is dropped by Decode whenever the reader has failed.
Operation GetOperation(WireReader& r) {
    const auto operation = r.U8();
    if (operation < 1 || operation > 3)
        r.Fail("unknown room operation " + std::to_string(operation));
    return static_cast<Operation>(operation);
}

void Get(WireReader&, ListRooms&) {}
void Get(WireReader&, JoinRandom&) {}
void Get(WireReader&, LeaveRoom&) {}
void Get(WireReader&, RoomLeft&) {}
void Get(WireReader& r, Hello& m) {
    m.version = r.Text(kMaxVersion);
    m.name = r.Text(kNameBytes);
}
void Get(WireReader& r, Refused& m) { m.reason = r.Text(kMaxReason); }
void Get(WireReader& r, RoomList& m) {
    // Smallest room entry: an empty name's length, two counts and a flag.
    const auto count = r.Count(kMaxListedRooms, 5);
    m.rooms.resize(count);
    for (auto& room : m.rooms) {
        room.name = r.Text(kNameBytes);
        room.players = r.U8();
        room.maxPlayers = r.U8();
        room.open = r.Bool();
    }
}
void Get(WireReader& r, CreateRoom& m) {
    m.name = r.Text(kNameBytes);
    m.maxPlayers = r.U8();
}
void Get(WireReader& r, JoinRoom& m) { m.name = r.Text(kNameBytes); }
void Get(WireReader& r, SetRoomOpen& m) { m.open = r.Bool(); }
void Get(WireReader& r, Actor& a) {
    a.number = r.I32();
    a.name = r.Text(kNameBytes);
}
void Get(WireReader& r, RoomJoined& m) {
    m.room = r.Text(kNameBytes);
    m.self = r.I32();
    m.master = r.I32();
    m.maxPlayers = r.U8();
    m.created = r.Bool();
    // The smallest actor takes 6 bytes: four for the number and two for the length of an empty
    // name.
    m.actors.resize(r.Count(kMaxRoomPlayers, 6));
    for (auto& actor : m.actors)
        Get(r, actor);
}
void Get(WireReader& r, OperationFailed& m) {
    m.operation = GetOperation(r);
    m.reason = r.Text(kMaxReason);
}
void Get(WireReader& r, ActorJoined& m) { Get(r, m.actor); }
void Get(WireReader& r, ActorLeft& m) { m.number = r.I32(); }
void Get(WireReader& r, MasterChanged& m) { m.number = r.I32(); }
void GetList(WireReader& r, std::vector<std::string>& list, std::size_t maxCount,
             std::size_t maxItem) {
    // Two bytes is the smallest item, the length field of an empty text. A failed Count returns 0,
    // which leaves the list empty.
    list.resize(r.Count(maxCount, 2));
    for (auto& item : list)
        item = r.Text(maxItem);
}
void Get(WireReader& r, Call& m) {
    // The limit 2 follows the last value of CallTarget and has to grow with that enum, or a new
    // target would be refused here.
    const auto target = r.U8();
    if (target > 2)
        r.Fail("unknown call target " + std::to_string(target));
    m.target = static_cast<CallTarget>(target);
    m.sender = r.I32();
    m.view = r.I32();
    m.method = r.Text(kMaxMethodName);
    GetList(r, m.args, kMaxCallArgs, kMaxReliableMessage);
}
void Get(WireReader& r, Instantiate& m) {
    m.view = r.I32();
    m.owner = r.I32();
    m.prefab = r.Text(kMaxPrefabName);
    m.x = r.F32();
    m.y = r.F32();
    m.z = r.F32();
}
void Get(WireReader& r, DestroyObject& m) { m.view = r.I32(); }
void Get(WireReader& r, Stream& m) {
    m.view = r.I32();
    m.sender = r.I32();
    GetList(r, m.items, kMaxStreamItems, kMaxStreamItem);
}

void Get(WireReader& r, Redirect& m) {
    m.address = r.Text(kMaxAddress);
    m.room = r.Text(kNameBytes);
    m.operation = GetOperation(r);
}

template <std::size_t I = 0>
std::optional<Message> GetByIndex(WireReader& reader, std::size_t index) {
    if constexpr (I < std::variant_size_v<Message>) {
        if (index == I) {
            std::variant_alternative_t<I, Message> message;
            Get(reader, message);
            return Message(std::move(message));
        }
        return GetByIndex<I + 1>(reader, index);
    } else {
        return std::nullopt;
    }
}

}  // namespace

std::vector<std::uint8_t> Encode(const Message& message) {
    WireWriter writer;
    // Type numbers follow the order of Message, so inserting or moving an alternative changes the
    // protocol. JoinRoom has index 5 and is sent as 6; with the name "ab" the whole message is 06
    // 02 00 61 62.
    writer.U8(static_cast<std::uint8_t>(message.index() + 1));
    std::visit([&](const auto& m) { Put(writer, m); }, message);
    return writer.Take();
}

Decoded Decode(std::span<const std::uint8_t> bytes) {
    WireReader reader(bytes);
    const std::size_t type = reader.U8();
    if (!reader.ok())
        return {std::nullopt, "empty message"};
    // Zero has to be refused before the subtraction below, where it would wrap round to a huge
    // index.
    if (type == 0 || type > std::variant_size_v<Message>)
        return {std::nullopt, "unknown message type " + std::to_string(type)};
    auto message = GetByIndex(reader, type - 1);
    // Leftover bytes mean the sender's layout differs from this one, so even a message whose
    // fields all read well is refused.
    if (reader.ok() && !reader.AtEnd())
        reader.Fail("bytes left after the message");
    // On failure `message` may hold half-read fields; only the error is returned.
    if (!reader.ok())
        return {std::nullopt, reader.error()};
    return {std::move(message), {}};
}

}  // namespace engine::net
