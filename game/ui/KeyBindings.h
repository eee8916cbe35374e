#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What a bound key does.
enum class TypeKeyAction { left, right, jump, roll, board, back };

/// Two keys (scancodes; 0 is none) per action, kept in settings.json as "keys.<action>": a list
/// of two key names. A key belongs to one action only; Escape and the function keys the program
/// keeps for itself (F11, Enter) follow their own rules.
class KeyBindings {
public:
    static constexpr int kSlots = 2;
    static constexpr int kActions = 6;
    using Keys = std::array<int, kSlots>;

    enum class StatusBind { bound, conflict, reserved, invalid };
    struct BindOutcome {
        StatusBind status = StatusBind::invalid;
        /// With conflict: the action that holds the key.
        std::optional<TypeKeyAction> holder;
    };

    /// The bindings as shipped: arrows and W A S D, Space, Escape and P.
    static KeyBindings Defaults();

    const Keys& keys(TypeKeyAction action) const;
    /// One of the action's keys went down this frame.
    bool Pressed(TypeKeyAction action) const;
    /// The action a key is bound to.
    std::optional<TypeKeyAction> ActionOf(int scancode) const;
    /// Binds a key to one slot; refused (nothing changes) when another slot holds it, when the
    /// program keeps it, or when the slot or key does not exist.
    BindOutcome Bind(TypeKeyAction action, int slot, int scancode);
    void ResetToDefaults() { *this = Defaults(); }

    /// The keys from settings; an action whose value is malformed is reported once and keeps
    /// its default keys (the others keep theirs). A key named twice is dropped the second time.
    static KeyBindings Read();
    /// Into settings (Settings::Save writes them).
    void Store() const;

    /// The bindings in use: read at start, changed by the settings page.
    static KeyBindings& Current();
    /// The display name of the action's first bound key in use ("Left", "Space"), for prompts.
    static std::string KeyName(TypeKeyAction action);
    /// The settings key of an action ("keys.left").
    static std::string SettingKey(TypeKeyAction action);
    /// Tells the platform which keys act as the back key.
    void ApplyBackKeys() const;
    /// Makes the guide's and HUD's key prompts name the keys in use.
    static void FeedPrompts();

    bool operator==(const KeyBindings&) const = default;

private:
    std::array<Keys, kActions> keys_{};
};

}  // namespace game
