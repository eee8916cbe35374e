/*
 * Keeps named clip states and advances at most one of them, current_, on each Animate call. Play
 * chooses that state and Stop clears it. Both change playback_, which Animate uses to drop the
 * remaining events once one of them has started or stopped playback. The states are owned by
 * states_, so current_ must be cleared before its state is erased.
 */
#include "engine/anim/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AnimationState* Animation::AddClip(ClipRef clip, std::string name) {
    if (!clip) {
        Log::Warn("Animation on '", gameObject().name, "': a missing clip was not added.");
        return nullptr;
    }
    if (name.empty())
        name = clip->name();
    // Replacing a clip destroys its old state, and pointers to it end there. If it was playing,
    // playback ends too; the new state does not take over.
    if (AnimationState* old = Find(name)) {
        if (current_ == old)
            current_ = nullptr;
        std::erase_if(states_, [old](const auto& s) { return s.get() == old; });
    }
    states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
    AnimationState* state = states_.back().get();
    // This first SetTime also starts the playhead on the clip, before anything can advance it.
    state->SetTime(0);
    if (defaultClip.empty())
        defaultClip = state->name();
    return state;
}

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& s : states_) {
        if (s->name() == name)
            return s.get();
    }
    return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    return Find(name);
}

AnimationState* Animation::StateOf(const ClipRef& clip) {
    if (!clip)
        return nullptr;
    // The match is by name alone, so a clip added earlier under another name gets a second state
    // here.
    if (AnimationState* state = Find(clip->name()))
        return state;
    return AddClip(clip);
}

ClipRef Animation::GetClip(std::string_view name) const {
    AnimationState* s = Find(name);
    return s ? s->clip() : nullptr;
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = Find(name);
    if (!state) {
        Log::Warn("Animation on '", gameObject().name, "' has no clip '", name, "'.");
        return false;
    }
    // Playing the same clip again counts as well, so an event that does so cuts off the events
    // still waiting.
    ++playback_;
    for (const auto& s : states_) {
        if (s.get() != state && s->playing_) {
            s->playing_ = false;
            s->SetTime(0);
        }
    }
    // The chosen state is not rewound: SetTime(0.5) followed by Play starts at 0.5 seconds, and
    // Play on a running clip lets it run on.
    state->playhead_.SetLoop(state->wrapMode == WrapMode::loop);
    state->playing_ = true;
    current_ = state;
    return true;
}

bool Animation::Play() {
    return Play(defaultClip);
}

void Animation::Stop() {
    ++playback_;
    for (const auto& s : states_) {
        s->playing_ = false;
        s->SetTime(0);
    }
    current_ = nullptr;
}

void Animation::Stop(std::string_view name) {
    AnimationState* state = Find(name);
    if (!state)
        return;
    ++playback_;
    state->playing_ = false;
    state->SetTime(0);
    if (current_ == state)
        current_ = nullptr;
}

bool Animation::IsPlaying() const {
    return current_ && current_->playing_;
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* s = Find(name);
    return s && s->playing_;
}

void Animation::Sample() {
    if (current_)
        current_->clip()->Sample(gameObject(), current_->time());
}

void Animation::OnPlayerEnable() {
    // Looking the clip up first avoids Play's warning on objects without a default clip. Disabling
    // does not stop a clip, so one that was playing carries on from its time.
    if (playAutomatically && !IsPlaying() && Find(defaultClip))
        Play(defaultClip);
}

void Animation::Animate(float dt) {
    if (!IsPlaying())
        return;
    AnimationState* state = current_;
    ClipRef hold = state->clip();  // events may replace the clip; keep it alive while they run
    state->playhead_.SetLoop(state->wrapMode == WrapMode::loop);
    // These pointers lead into the clip's own event list, which is why the clip is held above.
    std::vector<const AnimationEvent*> events;
    const ClipPlayhead::Step step =
        state->playhead_.Advance(dt * state->speed, gameObject(), events);
    const unsigned playback = playback_;
    if (step.reachedEnd) {
        // A once clip keeps its last pose, stops and rewinds.
        state->playing_ = false;
        state->SetTime(0);
        current_ = nullptr;
    }
    // The state is not touched after this call, since an event may have replaced it or destroyed
    // the player.
    SendEvents(events, [this, playback] { return playback_ == playback; });
}

}  // namespace engine
