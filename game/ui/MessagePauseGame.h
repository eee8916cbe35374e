#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"

namespace engine {
class Text;
}

namespace game {

/// The pause dialog: resume through the countdown, or abandon the run for the menu.
class MessagePauseGame : public UiPage {
public:
    using TextRef = engine::Ref<engine::Text>;

    /// The resume countdown dialog, carrying a MessageTimeCount.
    engine::Ref<engine::GameObject> countTimeResume;
    /// The animated countdown number, carrying an UpdateCountTime.
    engine::Prefab effectCount;
    engine::Ref<engine::GameObject> butShareVideo;
    TextRef textSetting, textGoHome, textButUpVideo;

    std::string_view ComponentName() const override { return "MessagePauseGame"; }

    /// Called once the page has shown the dialog: stops time.
    void ShowMessageBox();
    void UpdateLanguages();
    /// Resume: the countdown restores time when it ends.
    void ButtonCloseClick();
    /// Abandon the run: bank coins and best score, back to the menu with no result page.
    void ButtonHomeClick();

    void Awake() override;
    void Update() override;

private:
    std::int64_t openedFrame_ = -1;
};

}  // namespace game
