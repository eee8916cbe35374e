/*
 * Times voices without making sound. Each id names the slot at id - 1 in voices_; free_ holds ids
 * for reuse, and active_ those playing or paused, up to limit_. Play takes a place in active_
 * through Claim, which may stop a less deserving voice, and Rewind is the one way out, used by
 * stopping, changing the clip, destroying and reaching the end. A voice is therefore in active_
 * exactly when its state is not stopped.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {

// The pointer lasts only until the next CreateVoice, which may move the slots.
NullAudioBackend::Voice* NullAudioBackend::Get(VoiceId voice) {
    if (voice == 0 || voice > voices_.size())
        return nullptr;
    Voice& v = voices_[voice - 1];
    return v.live ? &v : nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    return const_cast<NullAudioBackend*>(this)->Get(voice);
}

VoiceId NullAudioBackend::CreateVoice() {
    VoiceId id;
    if (!free_.empty()) {
        // Ids come back: after voice 3 is destroyed the next voice may be 3 again, so holders must
        // forget an id they destroyed.
        id = free_.back();
        free_.pop_back();
    } else {
        voices_.emplace_back();
        id = static_cast<VoiceId>(voices_.size());
    }
    voices_[id - 1] = Voice{};
    voices_[id - 1].live = true;
    return id;
}

void NullAudioBackend::DestroyVoice(VoiceId voice) {
    if (Voice* v = Get(voice)) {
        // Must precede the reset, which would wipe the state that tells Rewind to take the id out
        // of active_.
        Rewind(voice, *v);
        *v = Voice{};
        free_.push_back(voice);
    }
}

void NullAudioBackend::Rewind(VoiceId voice, Voice& v) {
    // Order in the list does not matter (age is kept apart), so the last one fills the gap.
    if (v.state != Voice::State::stopped) {
        // The search cannot fail, since a voice that is not stopped is in the list.
        auto it = std::find(active_.begin(), active_.end(), voice);
        *it = active_.back();
        active_.pop_back();
    }
    v.state = Voice::State::stopped;
    v.offset = 0;
}

void NullAudioBackend::SetClip(VoiceId voice, AudioClipRef clip) {
    if (Voice* v = Get(voice)) {
        v->clip = std::move(clip);
        v->length = v->clip ? v->clip->length() : 0;
        Rewind(voice, *v);
    }
}

void NullAudioBackend::SetPriority(VoiceId voice, int priority) {
    if (Voice* v = Get(voice))
        v->priority = std::clamp(priority, kHighestPriority, kLowestPriority);
}

void NullAudioBackend::SetVoiceLimit(std::size_t limit) {
    limit_ = limit;
    // No voice ranks above kHighestPriority, so Victim finds one while the list has entries and
    // the loop ends.
    while (active_.size() > limit_)
        Stop(Victim(kHighestPriority));
}

VoiceId NullAudioBackend::Victim(int priority) const {
    // Least important first, then the quietest (a paused voice is silent), then the oldest.
    const auto key = [this](VoiceId id) {
        const Voice& v = voices_[id - 1];
        const float loudness = v.state == Voice::State::paused ? 0.0f : v.gain;
        // The smallest key goes. Priorities 128 and 200 give -128 and -200, so 200 is given up; at
        // equal priority gain 0.2 goes before 0.5, then the lower start number.
        return std::tuple(-v.priority, loudness, v.started);
    };
    VoiceId victim = 0;
    for (VoiceId id : active_) {
        if (voices_[id - 1].priority < priority)
            continue;  // matters more than the newcomer
        if (!victim || key(id) < key(victim))
            victim = id;
    }
    return victim;
}

bool NullAudioBackend::Claim(VoiceId voice) {
    // Expects a live, stopped voice; one already in the list would be entered twice.
    if (active_.size() >= limit_) {
        const Voice& v = voices_[voice - 1];
        const VoiceId victim = Victim(v.priority);
        if (!victim) {
            // Repeated refusals stay quiet after the first, or a busy scene would fill the log.
            if (!refusalLogged_) {
                Log::Warn("All ", limit_, " sound voices are taken by more important sounds; '",
                          v.clip ? v.clip->name() : std::string(),
                          "' is not played, nor later sounds while that lasts.");
            }
            refusalLogged_ = true;
            return false;
        }
        Stop(victim);
    }
    active_.push_back(voice);
    return true;
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
    if (Voice* v = Get(voice))
        v->gain = gain;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Get(voice))
        v->pitch = pitch;
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Get(voice))
        v->loop = loop;
}

void NullAudioBackend::SetPosition(VoiceId voice, bool spatial, const Vector3& position) {
    if (Voice* v = Get(voice)) {
        v->spatial = spatial;
        v->position = position;
    }
}

void NullAudioBackend::Play(VoiceId voice) {
    Voice* v = Get(voice);
    if (!v || !v->clip)
        return;
    if (v->state == Voice::State::stopped) {
        if (!Claim(voice))
            return;
        // Counted only when a place is taken, so resuming after a pause does not make a voice
        // younger.
        v->started = ++starts_;
    }
    if (v->state != Voice::State::paused)
        v->fresh = true;
    v->state = Voice::State::playing;
}

void NullAudioBackend::Pause(VoiceId voice) {
    Voice* v = Get(voice);
    if (v && v->state == Voice::State::playing)
        v->state = Voice::State::paused;
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Get(voice))
        Rewind(voice, *v);
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->state == Voice::State::playing;
}

bool NullAudioBackend::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->state == Voice::State::paused;
}

float NullAudioBackend::Offset(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<float>(v->offset) : 0;
}

void NullAudioBackend::SetOffset(VoiceId voice, float seconds) {
    Voice* v = Get(voice);
    if (!v || !v->clip || !std::isfinite(seconds))
        return;
    // An offset equal to the length is allowed; the next counted Update then ends the voice, or
    // wraps it if it loops.
    v->offset = std::clamp(static_cast<double>(seconds), 0.0, v->length);
}

void NullAudioBackend::Update(double seconds) {
    // A bad time counts as no time, so offsets can neither turn into NaN nor run backwards.
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    // Backwards, as a voice that ends leaves the list.
    for (std::size_t i = active_.size(); i-- > 0;) {
        const VoiceId id = active_[i];
        Voice& v = voices_[id - 1];
        if (v.state != Voice::State::playing)
            continue;
        if (v.fresh) {
            v.fresh = false;
            continue;
        }
        const double length = v.length;
        // Pitch scales the step: 0.1 s at pitch 2 moves 0.2 s into the clip.
        v.offset += seconds * v.pitch;
        if (v.offset < length)
            continue;
        if (v.loop && length > 0) {
            // The overshoot is kept so loops stay in time: 2.2 s into a 2 s clip becomes 0.2. The
            // length test above keeps fmod from dividing by zero, so an empty looping clip ends
            // instead.
            v.offset = std::fmod(v.offset, length);
        } else {
            // The last entry moves into this place, but it has been handled already, so none is
            // skipped or counted twice.
            Rewind(id, v);
        }
    }
}

}  // namespace engine
