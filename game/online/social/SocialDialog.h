#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Component;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// A dialog's answer, given at most once: whichever of posting, closing or a newer opening
/// comes first gives it.
class DialogAnswer {
public:
    using Call = std::function<void(const std::string& answer)>;
    void Set(Call call) { call_ = std::move(call); }
    /// The call, no longer held here (to hand to a request that answers later).
    Call Take() { return std::exchange(call_, nullptr); }
    void Give(const std::string& answer) {
        if (Call call = Take())
            call(answer);
    }

private:
    Call call_;
};

/// What the social dialogs share: labels from the language tables, opening and closing.
namespace SocialDialog {

/// Sets a label to the table's text in the current language (font B for longer notes).
void Label(const engine::Ref<engine::Text>& text, const std::vector<std::string>& table,
           bool fontB);
/// Shows the dialog and plays its opening.
void Open(engine::GameObject& dialog);
/// "TriClose" on the dialog's animator and the button sound.
void Close(engine::Component& dialog);

}  // namespace SocialDialog

}  // namespace game
