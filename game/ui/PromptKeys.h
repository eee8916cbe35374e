#pragma once

#include <functional>
#include <string>

namespace game {

/// What a prompt asks the player to do; each has a key and a pad button.
enum class PromptAction { left, right, jump, roll, board, back };
inline constexpr int kPromptActions = 6;

/// The keys prompts name. Until the key bindings are wired in through SetSource they are the
/// keys the main page answers to out of the box.
class PromptKeys {
public:
    /// Scancode of the first key bound to an action.
    using Source = std::function<int(PromptAction)>;

    static int DefaultScancode(PromptAction action);
    /// The key bound to an action now.
    static int Scancode(PromptAction action);
    /// Where Scancode asks; an empty source restores the defaults.
    static void SetSource(Source source);
    /// The text on a key cap: arrows as arrows, Escape as "Esc", else the key's own name
    /// ("?" for a key without one).
    static std::string Label(int scancode);

private:
    static Source& source();
};

}  // namespace game
