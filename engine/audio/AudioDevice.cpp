/*
 * Keeps the process's audio output in one shared state object and opens it lazily: the first
 * backend() call settles the kind, opens it and passes it to Install, which raises the generation
 * and hands over the stored master volume. Close raises the generation too, so a voice id
 * remembered with its generation is known to be stale after either. A kind given to Select is read
 * only when a backend is being opened, so one that is already open stays in place.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

struct DeviceState {
    std::unique_ptr<AudioBackend> backend;
    std::optional<AudioBackendKind> selected;
    std::uint64_t generation = 0;
    float masterVolume = 1;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

AudioBackendKind ConfiguredKind() {
    if (state().selected)
        return *state().selected;
    // A variable that is set but empty counts as unset and falls through to the setting.
    if (const char* env = std::getenv("VARNOLT_AUDIO"); env && *env) {
        return AudioDevice::ParseKind(env);
    }
    return AudioDevice::ParseKind(Settings::GetString("audio.backend", "auto"));
}

std::unique_ptr<AudioBackend> OpenBackend(AudioBackendKind kind) {
    if (kind != AudioBackendKind::null) {
        // Both automatic and openal try the device; they differ only in how a failure is logged.
        if (auto openal = OpenAlBackend::OpenDefault())
            return openal;
        if (kind == AudioBackendKind::openal) {
            Log::Warn("No audio output device opened; sounds are timed but silent.");
        } else {
            Log::Info("No audio output device; sounds are timed but silent.");
        }
    }
    return std::make_unique<NullAudioBackend>();
}

}  // namespace

void AudioDevice::Select(std::optional<AudioBackendKind> kind) {
    state().selected = kind;
}

AudioBackendKind AudioDevice::ParseKind(std::string_view text) {
    if (text == "null")
        return AudioBackendKind::null;
    if (text == "openal")
        return AudioBackendKind::openal;
    if (text != "auto" && !text.empty()) {
        Log::Warn("Audio backend '", text, "' is unknown (use null, openal or auto); using auto.");
    }
    return AudioBackendKind::automatic;
}

void AudioDevice::Install(std::unique_ptr<AudioBackend> backend) {
    DeviceState& s = state();
    s.backend = std::move(backend);
    ++s.generation;
    if (s.backend)
        s.backend->SetMasterGain(s.masterVolume);
}

AudioBackend& AudioDevice::backend() {
    DeviceState& s = state();
    if (!s.backend)
        Install(OpenBackend(ConfiguredKind()));
    return *s.backend;
}

bool AudioDevice::isOpen() {
    return state().backend != nullptr;
}

std::uint64_t AudioDevice::generation() {
    return state().generation;
}

void AudioDevice::Close() {
    state().backend.reset();
    ++state().generation;
}

void AudioDevice::SetMasterVolume(float volume) {
    // Tested before the clamp, which would let NaN through; infinity is refused too, while 1.7
    // becomes 1.
    if (!std::isfinite(volume)) {
        Log::Warn("Master volume ", volume, " ignored.");
        return;
    }
    state().masterVolume = std::clamp(volume, 0.0f, 1.0f);
    // Without a backend the value waits in the state until Install applies it.
    if (state().backend)
        state().backend->SetMasterGain(state().masterVolume);
}

float AudioDevice::masterVolume() {
    return state().masterVolume;
}

}  // namespace engine
