#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// A state of an animator layer: a clip played at a speed, looping or once.
struct AnimatorState {
    std::string name;
    ClipRef clip;  ///< may be null: a state that poses nothing
    float speed = 1;
    bool loop = false;
};

/// A move between states: on a trigger, or (with no trigger) when the state's clip has played
/// to its end. `from` empty means from any state (those need a trigger).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
};

/// The states and transitions of one layer; the default state is where it starts.
struct AnimatorLayer {
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(std::string_view name) const;
};

/// An animator's state machine, built once and shared by every animator that uses it.
class AnimatorController {
public:
    /// Adds a state to a layer (layers are created as needed); a layer's first state is its
    /// default until SetDefaultState.
    AnimatorController& AddState(std::string name, ClipRef clip, float speed = 1, bool loop = false,
                                 int layer = 0);
    AnimatorController& SetDefaultState(std::string name, int layer = 0);
    /// From state `from` to `to` when `trigger` is set, or at the clip's end if trigger is empty.
    AnimatorController& AddTransition(std::string from, std::string to, std::string trigger = {},
                                      int layer = 0);
    /// From whichever state plays to `to` when `trigger` is set.
    AnimatorController& AddAnyStateTransition(std::string to, std::string trigger, int layer = 0);

    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    /// The layer, or null when there is no such layer.
    const AnimatorLayer* layer(int index) const;

private:
    AnimatorLayer& EnsureLayer(int index);
    std::vector<AnimatorLayer> layers_;
};

using ControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace engine
