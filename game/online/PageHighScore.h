#pragma once

#include <cstdint>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"
#include "game/ui/languages/DesignedAlignments.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class EffectUpScore;

/// The new-best page: the best score counts up while the hero runs in; a tap goes on.
class PageHighScore : public UiPage {
public:
    engine::Ref<EffectUpScore> textHighScore;
    engine::Vector3 pointBeginHero{0, 0, 0};
    engine::Vector3 pointShowHero{0, 0, 0};
    /// Euler angles in degrees.
    engine::Vector3 angleBeginHero{0, 0, 0};
    /// Units per second.
    float speedMove = 3;
    engine::Ref<engine::GameObject> myHero;
    engine::Ref<engine::Text> textTitleHighScore, textTapToContinue;

    std::string_view ComponentName() const override { return "PageHighScore"; }

    void CallStart();
    void TapToContinue();
    void MovePageOver();
    void ChangeAllLanguage();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::int64_t openedFrame_ = -1;
    DesignedAlignments alignments_;
};

}  // namespace game
