#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The offer after a crash: a few seconds to revive for keys, shown as a ring that empties.
class MessageSaveMe : public UiPage {
public:
    engine::Ref<engine::Image> iconCooldown;
    engine::Ref<engine::Text> textKey;
    engine::Ref<engine::Text> totalTextKey;
    /// Seconds the offer lasts.
    int timeCooldown = 3;
    bool mesShow = false;
    /// Length of the offer and time elapsed, in physics steps.
    int totalTime = 0;
    int tunTime = 0;
    engine::Ref<engine::GameObject> butShareVideo;
    engine::Ref<engine::Text> textSaveMe, textButUpVideo;
    engine::Ref<engine::GameObject> adsManager;

    /// Fills the dialog and starts the countdown (the hero has just opened it).
    void StartShowMessage();
    /// Revive button: pays and revives, or opens the not-enough-keys dialog.
    void ButtonSaveMeClick();
    /// A press on the dimmed screen around the panel: the run ends now.
    void PanelOutsideClick();
    /// Ends a run whose revive was not taken: the first-run bonus once, else the result pages.
    static void EndRun();

    std::string_view ComponentName() const override { return "MessageSaveMe"; }
    void Awake() override;
    void FixedUpdate() override;

private:
    void Close();
};

}  // namespace game
