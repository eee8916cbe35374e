#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

/// The language list dialog, hidden: a title, a close button and a column of rows, each a
/// flag and a language's own name, built from the row template of its MessageListLanguage.
/// Returns the dialog object.
engine::GameObject* BuildLanguageListDialog(engine::GameObject& parent);

}  // namespace content
