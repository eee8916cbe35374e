/*
 * Holds the helpers pages share: a back-key test that ignores the frame a dialog opened in, and a
 * walk over the scene's roots that names the enabled pages.
 */
#include "game/ui/UiPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"

namespace game {

bool BackPressedSince(std::int64_t openedFrame) {
    if (engine::Time::frameCount() == openedFrame)
        return false;
    return engine::Input::backPressed() || engine::Input::GetButtonDown(engine::GamepadButton::B);
}

std::vector<std::string> ActivePageNames(const engine::Scene& scene) {
    std::vector<std::string> names;
    for (engine::GameObject* root : scene.roots()) {
        // An inactive root hides everything below it, so its whole subtree is skipped.
        if (!root->activeInHierarchy()) continue;
        for (UiPage* page : root->GetComponentsInChildren<UiPage>()) {
            if (page->enabled()) names.emplace_back(page->ComponentName());
        }
    }
    return names;
}

}  // namespace game
