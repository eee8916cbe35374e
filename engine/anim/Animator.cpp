/*
 * Runs one playhead for each layer of a shared controller. Play, transitions and default states
 * all go through Enter, which restarts the layer's playhead, raises its playback count and poses
 * the object at once. Animate handles layers in index order: a transition by trigger, the clip's
 * advance, a transition for a finished clip, then the events passed. Triggers form one list for
 * all layers, so a lower layer that uses one takes it from those above.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

void Animator::SetController(ControllerRef controller) {
    controller_ = std::move(controller);
    Rebind();
}

// The runs get their full size before the loop because Enter refuses a layer beyond runs_.size().
// A layer with no default state keeps index -1, and Animate skips it until Play enters a state
// there.
void Animator::Rebind() {
    runs_.clear();
    if (!controller_)
        return;
    runs_.resize(controller_->layers().size());
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const AnimatorLayer& layer = controller_->layers()[i];
        if (!layer.defaultState.empty())
            Enter(static_cast<int>(i), layer.defaultState, 0);
    }
}

void Animator::OnPlayerEnable() {
    Rebind();
}

void Animator::OnPlayerDisable() {
    // Cleared on disable but not on enable, so a trigger set while the animator is disabled is
    // still pending when it starts.
    triggers_.clear();
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is a flag, not a count: setting it twice before a transition uses it causes one
    // move.
    if (!IsTriggerSet(name))
        triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(triggers_, [name](const std::string& t) { return t == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

bool Animator::ConsumeTrigger(std::string_view name) {
    auto it = std::find(triggers_.begin(), triggers_.end(), name);
    if (it == triggers_.end())
        return false;
    triggers_.erase(it);
    return true;
}

const AnimatorState* Animator::StateOf(int layer) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(runs_.size()))
        return nullptr;
    const int index = runs_[layer].state;
    const auto& states = controller_->layers()[layer].states;
    return index >= 0 && index < static_cast<int>(states.size()) ? &states[index] : nullptr;
}

// A failed lookup returns before anything is written, so the layer goes on playing what it had.
// Entering the current state again restarts it.
bool Animator::Enter(int layer, std::string_view stateName, float normalizedTime) {
    const AnimatorLayer* l = controller_ ? controller_->layer(layer) : nullptr;
    const AnimatorState* target = l ? l->FindState(stateName) : nullptr;
    if (!target || layer >= static_cast<int>(runs_.size())) {
        Log::Warn("Animator on '", gameObject().name, "' has no state '", stateName, "' in layer ",
                  layer, ".");
        return false;
    }
    LayerRun& run = runs_[layer];
    // FindState points into the states vector itself, so the subtraction gives the index.
    run.state = static_cast<int>(target - l->states.data());
    ++run.playback;
    const float len = target->clip ? target->clip->length() : 0;
    run.playhead.Start(target->clip, std::clamp(normalizedTime, 0.0f, 1.0f) * len, target->loop);
    run.playhead.Pose(gameObject());
    return true;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) {
        Log::Warn("Animator on '", gameObject().name, "' has no controller to play '", stateName,
                  "'.");
        return false;
    }
    return Enter(layer, stateName, normalizedTime);
}

bool Animator::IsInState(int layer, std::string_view name) const {
    const AnimatorState* s = StateOf(layer);
    return s && s->name == name;
}

std::string_view Animator::currentState(int layer) const {
    const AnimatorState* s = StateOf(layer);
    return s ? std::string_view(s->name) : std::string_view();
}

float Animator::normalizedTime(int layer) const {
    const AnimatorState* s = StateOf(layer);
    if (!s)
        return 0;
    const float len = runs_[layer].playhead.length();
    // A missing or zero-length clip reads as 1, finished; only a layer without a state reads 0.
    // One second into a 4 s clip gives 0.25.
    return len > 0 ? runs_[layer].playhead.time() / len : 1;
}

// Needs a controller, which Animate checks first. The first transition that fires wins, in the
// order they were added within each pass.
bool Animator::TakeTransition(int layer, bool clipEnded) {
    const AnimatorState* current = StateOf(layer);
    const AnimatorLayer& l = controller_->layers()[layer];
    // Transitions from any state are looked at before the current state's own.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : l.transitions) {
            const bool fromAny = t.from.empty();
            if (fromAny != (pass == 0))
                continue;
            if (!fromAny && (!current || t.from != current->name))
                continue;
            // Reached only when `from` matches, so a trigger meant for another state stays pending
            // instead of being used up here.
            const bool fires = t.trigger.empty() ? clipEnded : ConsumeTrigger(t.trigger);
            if (fires)
                return Enter(layer, t.to, 0);
        }
    }
    return false;
}

void Animator::Animate(float dt) {
    if (!controller_)
        return;
    // Event handlers and poses can destroy or disable this animator, so the handle is tested
    // before members are touched again.
    Ref<Component> self(this);
    for (int layer = 0; layer < static_cast<int>(runs_.size()); ++layer) {
        if (!StateOf(layer))
            continue;
        TakeTransition(layer, false);
        if (!self || !isActiveAndEnabled())
            return;  // the new state's pose hid this object
        LayerRun& run = runs_[layer];
        const AnimatorState* state = StateOf(layer);
        std::vector<const AnimationEvent*> events;
        ClipRef hold = run.playhead.clip();  // events may switch state; keep the clip alive
        bool ended = true;                   // a state without a clip ends at once
        if (hold) {
            // Uses completedPass, not reachedEnd, so a looping state can also leave by a
            // transition without a trigger. With dt 0.1, speed 2 and state speed 0.5 the clip
            // moves 0.1 s.
            ended =
                run.playhead.Advance(dt * speed * state->speed, gameObject(), events).completedPass;
        }
        if (ended)
            TakeTransition(layer, true);
        // Read after the end transition, so the finished clip's events still match although the
        // layer has moved on. Only a state entered by an event handler changes the count; the size
        // test covers a handler that swaps the controller.
        const unsigned playback = runs_[layer].playback;
        SendEvents(events, [this, layer, playback] {
            return layer < static_cast<int>(runs_.size()) && runs_[layer].playback == playback;
        });
        if (!self || !isActiveAndEnabled())
            return;
    }
}

}  // namespace engine
