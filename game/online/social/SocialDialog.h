#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Component;
class GameObject;
class Text;
}  // namespace engine

namespace game {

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
