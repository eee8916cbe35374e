#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"

namespace engine {

/// The clip player: holds clips by name and plays one at a time (the hero's, the chaser's).
class Animation : public AnimationPlayer {
public:
    /// Adds a clip under its own name or `name`; replaces a clip of the same name.
    AnimationState* AddClip(ClipRef clip, std::string name = {});
    /// The clip of that name, or null; valid until a clip of the same name replaces it.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    /// The state of a clip under its own name, added the first time; null without a clip.
    AnimationState* StateOf(const ClipRef& clip);
    ClipRef GetClip(std::string_view name) const;
    int clipCount() const { return static_cast<int>(states_.size()); }

    /// Clip played when the object is shown, if `playAutomatically`.
    std::string defaultClip;
    bool playAutomatically = true;

    /// Plays the named clip from its time, stopping (and rewinding) the one that plays; false
    /// if there is no such clip.
    bool Play(std::string_view name);
    /// Plays the default clip.
    bool Play();
    /// Stops and rewinds every clip.
    void Stop();
    void Stop(std::string_view name);
    /// Any clip playing.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// Poses the object as the playing clip stands now, without advancing.
    void Sample();

    void Animate(float dt) override;

protected:
    void OnPlayerEnable() override;

private:
    AnimationState* Find(std::string_view name) const;

    std::vector<std::unique_ptr<AnimationState>> states_;
    AnimationState* current_ = nullptr;
    unsigned playback_ = 0;  // counts Play/Stop calls so events can tell playback changed
};

}  // namespace engine
