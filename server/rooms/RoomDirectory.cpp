/*
 * Keeps a shared list of rooms in Redis, one expiring string per room, so that several relays can
 * see each other's rooms. A key is the prefix plus the room name, and its value packs the relay
 * address, counts and open flag, which Parse unpacks again for Find and List. All calls share one
 * blocking connection: Reconnect opens it, Lost closes it after a failure, and while it is null
 * the other calls return at once with an empty or unavailable result. Rooms vanish from Redis by
 * themselves unless Refresh renews them before the time-to-live runs out.
 */
#include "server/rooms/RoomDirectory.h"

#include <hiredis/hiredis.h>

#include <charconv>

#include "engine/core/Log.h"

namespace server {

namespace {

constexpr const char* kKeyPrefix = "varnolt:room:";

std::string Key(const std::string& room) { return kKeyPrefix + room; }

// "relay;players;max;open": no room name inside, so a name may hold anything the rules allow.
std::string Value(const DirectoryEntry& e) {
    return e.relay + ";" + std::to_string(e.players) + ";" + std::to_string(e.maxPlayers) + ";" +
           (e.open ? "1" : "0");
}

// Reverses Value and rejects whatever does not fit exactly. "relay;3;8;1" gives 3 of 8 players in
// an open room, while "relay;3;8", "relay;3x;8;1" and "relay;300;8;1" give nothing.
std::optional<DirectoryEntry> Parse(const std::string& room, std::string_view value) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto end = value.find(';', start);
        // For the last part end is npos, and substr cuts the oversized length down to what is
        // left.
        parts.push_back(value.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (parts.size() != 4 || parts[0].empty())
        return std::nullopt;
    DirectoryEntry entry{room, std::string(parts[0]), 0, 0, parts[3] == "1"};
    for (auto [text, out] : {std::pair{parts[1], &entry.players}, {parts[2], &entry.maxPlayers}}) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *out);
        // The whole part must be digits, so the end pointer is checked too. The 255 limit lets the
        // relay narrow both counts to one byte without wrapping.
        if (error != std::errc() || end != text.data() + text.size() || *out < 0 || *out > 255)
            return std::nullopt;
    }
    return entry;
}

// Frees a reply on every way out of a call. Replies do not belong to the connection, so one may
// still be read after Lost has freed the context.
struct Reply {
    redisReply* reply;
    ~Reply() {
        if (reply)
            freeReplyObject(reply);
    }
};

}  // namespace

RoomDirectory::RoomDirectory(std::string host, std::uint16_t port, int ttlSeconds)
    : host_(std::move(host)), port_(port), ttl_(ttlSeconds) {}

RoomDirectory::~RoomDirectory() {
    if (context_)
        redisFree(context_);
}

bool RoomDirectory::Reconnect() {
    if (context_)
        return true;
    // 0.3 seconds, used for connecting and then for each command, as the relay's only thread waits
    // here.
    const timeval timeout{0, 300000};
    context_ = redisConnectWithTimeout(host_.c_str(), port_, timeout);
    // hiredis can report a failed connection through a context with err set, which still has to be
    // freed.
    if (!context_ || context_->err) {
        if (context_)
            redisFree(context_);
        context_ = nullptr;
        return false;
    }
    redisSetTimeout(context_, timeout);
    engine::Log::Info("rooms: room directory at ", host_, ":", port_, " reached");
    return true;
}

// A hiredis context cannot be used again after an error, so it is dropped until Reconnect makes a
// new one. The log line comes first because errstr lives inside the context.
void RoomDirectory::Lost(const char* what) {
    engine::Log::Warn("rooms: room directory lost during ", what, " (",
                      context_ && context_->err ? context_->errstr : "bad reply",
                      "); serving local rooms only");
    if (context_)
        redisFree(context_);
    context_ = nullptr;
}

RoomDirectory::Claim RoomDirectory::ClaimRoom(const DirectoryEntry& entry) {
    if (!context_)
        return Claim::unavailable;
    const auto key = Key(entry.room);
    const auto value = Value(entry);
    // NX makes the check and the write one atomic step, so of two relays claiming a name together
    // one gets a nil reply, meaning taken. %b passes pointer and length, which keeps spaces in a
    // name from splitting the command.
    Reply r{static_cast<redisReply*>(redisCommand(context_, "SET %b %b NX EX %d", key.data(),
                                                  key.size(), value.data(), value.size(), ttl_))};
    if (!r.reply || r.reply->type == REDIS_REPLY_ERROR) {
        Lost("a room claim");
        return Claim::unavailable;
    }
    return r.reply->type == REDIS_REPLY_NIL ? Claim::taken : Claim::claimed;
}

// Sends all the writes as one pipeline instead of waiting for each reply. Without NX the write
// also restores entries that had expired.
void RoomDirectory::Refresh(const std::vector<DirectoryEntry>& entries) {
    if (!context_)
        return;
    for (const auto& entry : entries) {
        const auto key = Key(entry.room);
        const auto value = Value(entry);
        redisAppendCommand(context_, "SET %b %b EX %d", key.data(), key.size(), value.data(),
                           value.size(), ttl_);
    }
    // Each queued command has one reply that must be read here, or the next command would receive
    // a leftover one.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        void* reply = nullptr;
        if (redisGetReply(context_, &reply) != REDIS_OK) {
            Lost("a refresh");
            return;
        }
        freeReplyObject(reply);
    }
}

void RoomDirectory::Remove(const std::string& room) {
    if (!context_)
        return;
    const auto key = Key(room);
    Reply r{static_cast<redisReply*>(redisCommand(context_, "DEL %b", key.data(), key.size()))};
    if (!r.reply)
        Lost("a removal");
}

std::optional<DirectoryEntry> RoomDirectory::Find(const std::string& room) {
    if (!context_)
        return std::nullopt;
    const auto key = Key(room);
    Reply r{static_cast<redisReply*>(redisCommand(context_, "GET %b", key.data(), key.size()))};
    if (!r.reply) {
        Lost("a look-up");
        return std::nullopt;
    }
    // A missing or expired key answers nil, which is no failure of the connection.
    if (r.reply->type != REDIS_REPLY_STRING)
        return std::nullopt;
    return Parse(room, std::string_view(r.reply->str, r.reply->len));
}

std::vector<DirectoryEntry> RoomDirectory::List(std::size_t max) {
    std::vector<DirectoryEntry> entries;
    std::string cursor = "0";
    const std::string pattern = std::string(kKeyPrefix) + "*";
    const std::size_t prefix = std::string_view(kKeyPrefix).size();
    do {
        // Find may lose the connection in the middle of a page. Its remaining look-ups then return
        // nothing, and this check ends the scan with the rooms gathered so far.
        if (!context_)
            return entries;
        Reply r{static_cast<redisReply*>(redisCommand(context_, "SCAN %s MATCH %b COUNT 500",
                                                      cursor.c_str(), pattern.data(), pattern.size()))};
        if (!r.reply || r.reply->type != REDIS_REPLY_ARRAY || r.reply->elements != 2) {
            Lost("a listing");
            return entries;
        }
        cursor.assign(r.reply->element[0]->str, r.reply->element[0]->len);
        for (std::size_t i = 0; i < r.reply->element[1]->elements && entries.size() < max; ++i) {
            const auto* key = r.reply->element[1]->element[i];
            const std::string room(key->str + prefix, key->len - prefix);
            // A room can expire between the scan and this look-up, in which case it is skipped.
            if (auto entry = Find(room))
                entries.push_back(*entry);
        }
    } while (cursor != "0" && entries.size() < max);
    return entries;
}

}  // namespace server
