#include "game/ui/ButtonBackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "game/ui/UiPage.h"

namespace game {

void ButtonBackKey::OnEnable() {
    openedFrame_ = engine::Time::frameCount();
}

void ButtonBackKey::Update() {
    // With time standing still an advert (or the pause) is over everything and owns the key.
    if (engine::Time::timeScale() == 0 || !BackPressedSince(openedFrame_))
        return;
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button || !button->interactable() || !Topmost())
        return;
    // Taken first, so the menu under the closed dialog does not also open its settings.
    engine::Input::ConsumeBack();
    button->onClick.Invoke();
}

bool ButtonBackKey::Topmost() const {
    const ButtonBackKey* last = nullptr;
    for (engine::GameObject* root : scene().roots()) {
        if (!root->activeInHierarchy())
            continue;
        for (ButtonBackKey* key : root->GetComponentsInChildren<ButtonBackKey>()) {
            if (key->enabled())
                last = key;
        }
    }
    return last == this;
}

}  // namespace game
