#pragma once

namespace engine {
class GameObject;
}
namespace game {
class MessageSetting;
}

namespace content {

/// The settings dialog's second page (window, frame pacing, focus, volumes, access, keys), built
/// hidden over `firstPage` and bound to the dialog's `setting`.
void BuildDesktopSettingsPage(engine::GameObject& dialog, engine::GameObject& firstPage,
                              game::MessageSetting& setting);

}  // namespace content
