/*
 * Builds the layers of a state machine through chained calls, each returning the controller. Names
 * are stored as given and looked up when an animator enters a state, so a transition may be added
 * before the states it names.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Layers are few; a bad index should not allocate thousands of them.
constexpr int kMaxLayers = 16;

}  // namespace

const AnimatorState* AnimatorLayer::FindState(std::string_view name) const {
    for (const AnimatorState& s : states) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

// Layers below the index are created empty: index 3 on a new controller makes four, while 20
// becomes 15 and -1 becomes 0. Growing the vector moves the layers, so don't keep the returned
// reference across another call.
AnimatorLayer& AnimatorController::EnsureLayer(int index) {
    const int clamped = std::clamp(index, 0, kMaxLayers - 1);
    if (clamped != index)
        Log::Warn("Animator layer ", index, " is out of range; using ", clamped);
    if (static_cast<int>(layers_.size()) <= clamped)
        layers_.resize(clamped + 1);
    return layers_[clamped];
}

AnimatorController& AnimatorController::AddState(std::string name, ClipRef clip, float speed,
                                                 bool loop, int layer) {
    AnimatorLayer& l = EnsureLayer(layer);
    if (l.FindState(name)) {
        Log::Warn("Animator state '", name, "' added twice; the first one is kept.");
        return *this;
    }
    // Copies the name, and must run before the push_back below moves it away. A default chosen
    // earlier by SetDefaultState is kept.
    if (l.defaultState.empty())
        l.defaultState = name;
    l.states.push_back(AnimatorState{std::move(name), std::move(clip), speed, loop});
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name, int layer) {
    EnsureLayer(layer).defaultState = std::move(name);
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::string trigger, int layer) {
    // With neither, the transition would fire at the end of every state's clip in the layer, the
    // target's included.
    if (from.empty() && trigger.empty()) {
        Log::Warn("Animator transition to '", to,
                  "' from any state needs a trigger; it was not added.");
        return *this;
    }
    EnsureLayer(layer).transitions.push_back(
        AnimatorTransition{std::move(from), std::move(to), std::move(trigger)});
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string to, std::string trigger,
                                                              int layer) {
    return AddTransition({}, std::move(to), std::move(trigger), layer);
}

const AnimatorLayer* AnimatorController::layer(int index) const {
    // Null lets Animator::Enter report a bad layer the same way as an unknown state.
    if (index < 0 || index >= static_cast<int>(layers_.size()))
        return nullptr;
    return &layers_[index];
}

}  // namespace engine
