/*
 * Answers which key a prompt should name and how to write it. Scancode asks the function held by
 * source(), or DefaultScancode while none is set, and Label turns a scancode into text. The source
 * is shared by the whole program, so SetSource changes the answer for every later Scancode call.
 */
#include "game/ui/PromptKeys.h"

#include "engine/platform/Input.h"

namespace game {

using engine::Key;

int PromptKeys::DefaultScancode(PromptAction action) {
    switch (action) {
        case PromptAction::left:
            return static_cast<int>(Key::Left);
        case PromptAction::right:
            return static_cast<int>(Key::Right);
        case PromptAction::jump:
            return static_cast<int>(Key::Up);
        case PromptAction::roll:
            return static_cast<int>(Key::Down);
        case PromptAction::board:
            return static_cast<int>(Key::Space);
        case PromptAction::back:
            return static_cast<int>(Key::Escape);
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

PromptKeys::Source& PromptKeys::source() {
    // Built on first use, so it exists however early SetSource or Scancode is called.
    static Source s;
    return s;
}

int PromptKeys::Scancode(PromptAction action) {
    return source() ? source()(action) : DefaultScancode(action);
}

void PromptKeys::SetSource(Source s) {
    source() = std::move(s);
}

std::string PromptKeys::Label(int scancode) {
    switch (static_cast<Key>(scancode)) {
        case Key::Left:
            return "\u2190";
        case Key::Right:
            return "\u2192";
        case Key::Up:
            return "\u2191";
        case Key::Down:
            return "\u2193";
        case Key::Escape:
            return "Esc";
        default:
            break;
    }
    const std::string name = engine::Input::KeyName(scancode);
    return name.empty() ? "?" : name;
}

}  // namespace game
