#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

/// A barrier that may be randomised away, move towards the hero, or sound a horn as it comes.
/// Its position is its centre; lengths and distances are world units along z.
class BarrierController : public engine::Component {
public:
    float lengthBarrier = 0;
    /// Chance in percent that the barrier shows when started.
    int percentShow = 100;
    /// Own movement along z per physics step, times Modules::speedGame; negative comes closer.
    float speedMove = 0;
    /// Shown in the barrier's place when it does not show (a coin row, another barrier).
    engine::Ref<engine::GameObject> objectOther;
    /// Extra distance behind the hero before the barrier is hidden.
    float farMoreHide = 0;
    /// Warning lights, switched on with the horn.
    engine::Ref<engine::GameObject> listLights;
    std::shared_ptr<engine::AudioClip> audioHorn;
    /// Chance in percent that the horn and lights go off.
    int percentPlay = 100;
    /// z below which the horn test is made, once per start.
    float distancePlay = 70;
    bool statusPlay = false;
    /// The barrier is live: it moves and may signal.
    bool startNow = false;

    /// Decides whether the barrier shows this time; called by the segment reset.
    void CallStart();
    /// Stops the barrier (a revive next to it).
    void ResetBarrier();
    /// z of the end nearest to the hero.
    float NearEnd() const;

    void FixedUpdate() override;

private:
    void Hide();
    void ShowOther();
};

/// Starts a piece of segment content: its BarrierController, else its ItemInformation.
void StartContent(engine::GameObject& content);

}  // namespace game
