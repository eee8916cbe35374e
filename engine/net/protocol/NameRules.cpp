/*
 * Checks player and room names against one set of rules, differing only in the length limit; an
 * empty result means the name is accepted, otherwise it holds the reason.
 */
#include "engine/net/protocol/NameRules.h"

#include "engine/net/protocol/RoomMessages.h"

namespace engine::net {

namespace {

// ";" separates names in the room's name list, so a name may not hold one.
std::string CheckName(std::string_view name, std::size_t maxSize, const char* what) {
    const std::string kind(what);
    if (name.empty())
        return kind + " name is empty";
    std::size_t characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes: "é" is C3 A9, and only C3 counts.
    for (const char c : name)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    if (characters > maxSize)
        return kind + " name is longer than " + std::to_string(maxSize) + " characters";
    for (const char c : name) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            return kind + " name holds a control character";
        if (c == ';')
            return kind + " name holds a \";\"";
    }
    return {};
}

}  // namespace

std::string CheckPlayerName(std::string_view name) {
    return CheckName(name, kMaxPlayerName, "player");
}

std::string CheckRoomName(std::string_view name) { return CheckName(name, kMaxRoomName, "room"); }

}  // namespace engine::net
