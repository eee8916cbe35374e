#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Which backend plays the sounds.
enum class AudioBackendKind {
    automatic,  ///< OpenAL on the default device, or silent timing when none opens
    openal,
    null,  ///< silent timing only (headless runs and tests)
};

/// The process's one audio output: opened on first use, shared by every scene.
class AudioDevice {
public:
    /// Chooses the backend before the first sound (`--headless` picks null). Without a choice,
    /// the variable VARNOLT_AUDIO ("null", "openal", "auto"), then the setting "audio.backend"
    /// decide; otherwise automatic. nullopt hands the choice back to them.
    static void Select(std::optional<AudioBackendKind> kind);
    /// "null", "openal", "auto"; anything else is automatic (and logged).
    static AudioBackendKind ParseKind(std::string_view text);
    /// Puts a backend in place (tests); the old one is closed and its voices are gone.
    static void Install(std::unique_ptr<AudioBackend> backend);
    /// The open backend, opening it if needed.
    static AudioBackend& backend();
    static bool isOpen();
    /// Grows each time a backend is put in place, so holders of voices can tell theirs are gone.
    static std::uint64_t generation();
    /// Closes the backend; the next use opens one again.
    static void Close();

    /// Master volume over every sound, 0..1 (out-of-range values are clamped, NaN ignored).
    static void SetMasterVolume(float volume);
    static float masterVolume();
};

}  // namespace engine
