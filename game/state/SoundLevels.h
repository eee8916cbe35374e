#pragma once

namespace engine {
struct DesktopSettings;
}

namespace game {

/// The player's volume sliders over the game's own switches: master over every sound (silent
/// while muted, such as when the window loses focus), music over the loop, effects over the
/// one-shot sounds.
class SoundLevels {
public:
    SoundLevels() = delete;

    /// Takes the three volumes (percent) from the desktop settings.
    static void Apply(const engine::DesktopSettings& settings);
    static void SetMaster(float level);
    static void SetMusic(float level);
    static void SetEffects(float level);
    static void SetMuted(bool muted);
    static float master() { return master_; }
    static float music() { return music_; }
    static float effects() { return effects_; }
    static bool muted() { return muted_; }
    /// Levels back to full and unmuted (tests).
    static void Reset();

private:
    static void ApplyMaster();
    static inline float master_ = 1;
    static inline float music_ = 1;
    static inline float effects_ = 1;
    static inline bool muted_ = false;
};

}  // namespace game
