#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayhead.h"

namespace engine {

/// Plays a state machine of clips: states change on triggers or at a clip's end. Showing the
/// object (or enabling the animator) starts every layer over in its default state.
class Animator : public AnimationPlayer {
public:
    /// Uses the controller and starts every layer in its default state.
    void SetController(ControllerRef controller);
    const ControllerRef& controller() const { return controller_; }

    /// Multiplies every state's speed.
    float speed = 1;

    /// Sets a trigger; it stays set until a transition uses it or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    /// Jumps to a state at a point of its clip (0 start, 1 end); false if there is no such state.
    bool Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    /// The layer's current state has this name.
    bool IsInState(int layer, std::string_view name) const;
    /// Name of the layer's current state, empty when there is none.
    std::string_view currentState(int layer = 0) const;
    /// How far the current state's clip has played: 0 start, 1 end.
    float normalizedTime(int layer = 0) const;

    void Animate(float dt) override;

protected:
    void OnPlayerEnable() override;
    void OnPlayerDisable() override;

private:
    struct LayerRun {
        int state = -1;  // index into the layer's states; -1 none
        ClipPlayhead playhead;
        unsigned playback = 0;  // counts state entries so events can tell it changed
    };

    void Rebind();
    const AnimatorState* StateOf(int layer) const;
    bool Enter(int layer, std::string_view stateName, float normalizedTime);
    bool TakeTransition(int layer, bool clipEnded);
    bool ConsumeTrigger(std::string_view name);

    ControllerRef controller_;
    std::vector<LayerRun> runs_;
    std::vector<std::string> triggers_;
};

}  // namespace engine
