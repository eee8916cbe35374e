#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The opponent panel of the race HUD: the opponent's avatar and live picture, then the
/// win or loss effect, the streak coins and the way to the result dialog.
class RunEffectViewEnemy : public engine::Component {
public:
    engine::Ref<engine::Text> textMessage;
    engine::Color colorWin{0, 1, 0, 1}, colorLose{1, 0, 0, 1};
    engine::AudioClipRef audioEffect;
    /// Played instead on a loss, when set.
    engine::AudioClipRef audioEffectLose;
    engine::Ref<engine::Image> avatarEnemy;
    engine::Ref<engine::Image> imageCheck;
    engine::Ref<engine::GameObject> imageLoading;
    engine::Ref<engine::Animator> myAni;
    bool statusRun = false;
    engine::Ref<engine::GameObject> modelResultOnline;
    bool mesWin = true;
    std::string stringTitle;
    int bonusCoins = 0;
    /// Seconds the result shows in the panel before the result screen (the effect's length).
    float timeEffect = 2.0f;

    void ResetView();
    void StartView(bool gameWin);
    void HideEffect();

    void Awake() override;
    void Update() override;

private:
    void Trigger(const char* set);
    void WinStreak();
    void PlaceResultModel(bool win);

    /// Frames shown before this race's reset.
    int shownAtReset_ = 0;
    bool shownResult_ = false;
};

}  // namespace game
