/*
 * Holds two scancodes per action and carries them to and from settings as key names. Bind is the
 * gate that keeps a key out of a second slot, and Read sends what it has loaded through it.
 * Current is the shared set that KeyName and the prompt source look in at each call, so a change
 * shows there without further steps; the platform learns of new back keys through ApplyBackKeys,
 * so that call has to follow a change.
 */
#include "game/ui/KeyBindings.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "game/ui/PromptKeys.h"

namespace game {
namespace {

using engine::Input;
using engine::Key;

// In the order of TypeKeyAction, whose values index this list. The names are part of the settings
// keys, so a renamed entry no longer finds keys saved before.
constexpr std::array<const char*, KeyBindings::kActions> kNames = {"left", "right", "jump",
                                                                   "roll", "board", "back"};

int Code(Key key) {
    return static_cast<int>(key);
}

std::size_t Index(TypeKeyAction action) {
    return static_cast<std::size_t>(action);
}

// Enter starts a run and Alt+Enter / F11 switch full screen whatever the bindings say.
bool Reserved(int scancode) {
    constexpr int kKeypadEnter = 88;
    return scancode == Code(Key::Return) || scancode == kKeypadEnter || scancode == Code(Key::F11) ||
           scancode == Code(Key::LeftAlt) || scancode == Code(Key::RightAlt);
}

// Exclusive bound: 511 can be bound, 512 is invalid.
constexpr int kScancodeLimit = 512;

}  // namespace

// Fills the slots without Bind's checks, so the table itself must not name a key twice.
KeyBindings KeyBindings::Defaults() {
    KeyBindings b;
    b.keys_[Index(TypeKeyAction::left)] = {Code(Key::Left), Code(Key::A)};
    b.keys_[Index(TypeKeyAction::right)] = {Code(Key::Right), Code(Key::D)};
    b.keys_[Index(TypeKeyAction::jump)] = {Code(Key::Up), Code(Key::W)};
    b.keys_[Index(TypeKeyAction::roll)] = {Code(Key::Down), Code(Key::S)};
    b.keys_[Index(TypeKeyAction::board)] = {Code(Key::Space), 0};
    b.keys_[Index(TypeKeyAction::back)] = {Code(Key::Escape), Code(Key::P)};
    return b;
}

const KeyBindings::Keys& KeyBindings::keys(TypeKeyAction action) const {
    return keys_[Index(action)];
}

bool KeyBindings::Pressed(TypeKeyAction action) const {
    for (const int code : keys(action)) {
        if (code != 0 && Input::GetScancodeDown(code))
            return true;
    }
    return false;
}

std::optional<TypeKeyAction> KeyBindings::ActionOf(int scancode) const {
    // Empty slots hold 0, so a search for 0 would otherwise find one, such as the second slot of
    // board in the defaults.
    if (scancode == 0)
        return std::nullopt;
    for (int a = 0; a < kActions; ++a) {
        for (const int code : keys_[a]) {
            if (code == scancode)
                return static_cast<TypeKeyAction>(a);
        }
    }
    return std::nullopt;
}

KeyBindings::BindOutcome KeyBindings::Bind(TypeKeyAction action, int slot, int scancode) {
    if (slot < 0 || slot >= kSlots || Index(action) >= kActions || scancode <= 0 ||
        scancode >= kScancodeLimit)
        return {StatusBind::invalid, std::nullopt};
    if (Reserved(scancode))
        return {StatusBind::reserved, std::nullopt};
    Keys& mine = keys_[Index(action)];
    // Must come before the holder search, which would find this very slot and report a conflict. A
    // key in the action's other slot does conflict: with the defaults, A for slot 0 of left is
    // refused with left as the holder.
    if (mine[slot] == scancode)
        return {StatusBind::bound, std::nullopt};
    if (const auto holder = ActionOf(scancode))
        return {StatusBind::conflict, holder};
    mine[slot] = scancode;
    return {StatusBind::bound, std::nullopt};
}

KeyBindings KeyBindings::Read() {
    KeyBindings read = Defaults();
    KeyBindings placed;  // what is taken so far, to drop a key named twice
    for (int a = 0; a < kActions; ++a) {
        const auto action = static_cast<TypeKeyAction>(a);
        const std::string key = SettingKey(action);
        const nlohmann::json* value = engine::Settings::Find(key);
        if (!value)
            continue;
        // Starts at zero, so a shorter list leaves the rest empty and an empty list unbinds the
        // action.
        Keys keys{};
        bool ok = value->is_array() && value->size() <= kSlots;
        for (std::size_t slot = 0; ok && slot < value->size(); ++slot) {
            const auto& name = (*value)[slot];
            if (name.is_string() && name.get<std::string>().empty())
                continue;  // an empty slot
            keys[slot] = name.is_string() ? Input::ScancodeFromName(name.get<std::string>()) : 0;
            // One bad name rejects the whole list, and the action keeps both default keys.
            ok = keys[slot] != 0 && !Reserved(keys[slot]);
        }
        if (!ok) {
            engine::Settings::ReportMalformed(key, "the default keys of that action");
            continue;
        }
        read.keys_[a] = keys;
    }
    // A key named by two actions stays with the first; the later one loses it.
    for (int a = 0; a < kActions; ++a) {
        // Default keys take part too: if keys.left is ["W"] and keys.jump is missing, left gets W,
        // and jump keeps Up while its second slot stays empty.
        for (int slot = 0; slot < kSlots; ++slot) {
            const int code = read.keys_[a][slot];
            if (code != 0 && placed.Bind(static_cast<TypeKeyAction>(a), slot, code).status !=
                                 StatusBind::bound) {
                engine::Settings::ReportMalformed(SettingKey(static_cast<TypeKeyAction>(a)),
                                                  "the key once only (it is bound twice)");
            }
        }
    }
    return placed;
}

void KeyBindings::Store() const {
    for (int a = 0; a < kActions; ++a) {
        nlohmann::json names = nlohmann::json::array();
        for (const int code : keys_[a])
            names.push_back(Input::ScancodeName(code));
        engine::Settings::Store(SettingKey(static_cast<TypeKeyAction>(a)), names);
    }
}

KeyBindings& KeyBindings::Current() {
    // Begins with the defaults; saved keys arrive when a caller assigns the result of Read to it.
    static KeyBindings current = Defaults();
    return current;
}

std::string KeyBindings::KeyName(TypeKeyAction action) {
    for (const int code : Current().keys(action)) {
        if (code != 0)
            return Input::ScancodeName(code);
    }
    return {};
}

std::string KeyBindings::SettingKey(TypeKeyAction action) {
    return std::string("keys.") + kNames[Index(action)];
}

void KeyBindings::FeedPrompts() {
    // Both lists name the same six actions in the same order.
    PromptKeys::SetSource([](PromptAction action) {
        for (const int code : Current().keys(static_cast<TypeKeyAction>(action))) {
            if (code != 0)
                return code;
        }
        // Reached when both slots are empty, where KeyName gives an empty string instead.
        return PromptKeys::DefaultScancode(action);
    });
}

void KeyBindings::ApplyBackKeys() const {
    const Keys& back = keys(TypeKeyAction::back);
    Input::SetBackKeys(std::vector<int>(back.begin(), back.end()));
}

}  // namespace game
