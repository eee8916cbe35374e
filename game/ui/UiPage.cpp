#include "game/ui/UiPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

std::vector<std::string> ActivePageNames(const engine::Scene& scene) {
    std::vector<std::string> names;
    for (engine::GameObject* root : scene.roots()) {
        if (!root->activeInHierarchy()) continue;
        for (UiPage* page : root->GetComponentsInChildren<UiPage>()) {
            if (page->enabled()) names.emplace_back(page->ComponentName());
        }
    }
    return names;
}

}  // namespace game
