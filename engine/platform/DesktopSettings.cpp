/*
 * Moves the player's desktop choices between the settings store and a plain struct. Read starts
 * from the struct's defaults and replaces them with stored values that pass their checks, so a
 * damaged setting still leaves a usable result. Store writes the fields back under the same keys,
 * and Save follows it with Settings::Save. The key names in Read and Store must stay equal, or a
 * choice is lost at the next start.
 */
#include "engine/platform/DesktopSettings.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

#include "engine/platform/Settings.h"

namespace engine {
namespace {

constexpr int kMaxWindowSide = 16384;
// Positions beyond this are no desktop's: a damaged or hand-typed value.
constexpr int kMaxWindowOffset = 65536;

std::optional<int> Position(const char* key) {
    if (!Settings::Find(key))
        return std::nullopt;
    // The smallest int lies outside the accepted -65536 to 65536, so as the fallback it marks a
    // refused value without clashing with a real position.
    constexpr int kAbsent = std::numeric_limits<int>::min();
    const int value = Settings::GetIntIn(key, -kMaxWindowOffset, kMaxWindowOffset, kAbsent);
    return value == kAbsent ? std::nullopt : std::optional<int>(value);
}

int Percent(const char* key, int lo, int hi, int fallback) {
    return Settings::GetIntIn(key, lo, hi, fallback);
}

bool IsFrameCap(int cap) {
    return std::ranges::find(DesktopSettings::kFrameCaps, cap) !=
           std::end(DesktopSettings::kFrameCaps);
}

}  // namespace

DesktopSettings DesktopSettings::Read() {
    DesktopSettings d;
    const std::string mode = Settings::GetString("window.mode", "windowed");
    // Any other text keeps the default mode and is reported.
    if (mode == "fullscreen" || mode == "windowed")
        d.fullscreen = mode == "fullscreen";
    else
        Settings::ReportMalformed("window.mode", "\"windowed\" (or \"fullscreen\")");
    // The field's own default doubles as the fallback, so the number is not repeated here.
    d.windowWidth = Settings::GetIntIn("window.width", 1, kMaxWindowSide, d.windowWidth);
    d.windowHeight = Settings::GetIntIn("window.height", 1, kMaxWindowSide, d.windowHeight);
    d.windowX = Position("window.x");
    d.windowY = Position("window.y");
    d.vsync = Settings::GetBool("video.vsync", d.vsync);
    const int cap = Settings::GetInt("video.frameCap", d.frameCap);
    // Checked against the list, not a range: 45 lies between 30 and 120 but is no offered cap, and
    // 0 means unlimited.
    if (IsFrameCap(cap))
        d.frameCap = cap;
    else
        Settings::ReportMalformed("video.frameCap", "60 (30, 60, 120 or 0 for unlimited)");
    d.pauseOnFocusLoss = Settings::GetBool("focus.pause", d.pauseOnFocusLoss);
    d.muteOnFocusLoss = Settings::GetBool("focus.mute", d.muteOnFocusLoss);
    d.masterVolume = Percent("audio.master", 0, 100, d.masterVolume);
    d.musicVolume = Percent("audio.music", 0, 100, d.musicVolume);
    d.effectsVolume = Percent("audio.effects", 0, 100, d.effectsVolume);
    d.uiScale = Percent("ui.scale", kMinUiScale, kMaxUiScale, d.uiScale);
    d.reducedMotion = Settings::GetBool("access.reducedMotion", d.reducedMotion);
    d.colourAid = Settings::GetBool("access.colourAid", d.colourAid);
    return d;
}

void DesktopSettings::Store() const {
    Settings::Store("window.mode", fullscreen ? "fullscreen" : "windowed");
    Settings::Store("window.width", windowWidth);
    Settings::Store("window.height", windowHeight);
    // A position is written as a pair or not at all; with either half missing, the values stored
    // earlier are left as they are.
    if (windowX && windowY) {
        Settings::Store("window.x", *windowX);
        Settings::Store("window.y", *windowY);
    }
    Settings::Store("video.vsync", vsync);
    Settings::Store("video.frameCap", frameCap);
    Settings::Store("focus.pause", pauseOnFocusLoss);
    Settings::Store("focus.mute", muteOnFocusLoss);
    Settings::Store("audio.master", masterVolume);
    Settings::Store("audio.music", musicVolume);
    Settings::Store("audio.effects", effectsVolume);
    Settings::Store("ui.scale", uiScale);
    Settings::Store("access.reducedMotion", reducedMotion);
    Settings::Store("access.colourAid", colourAid);
}

bool DesktopSettings::Save() const {
    Store();
    return Settings::Save();
}

int DesktopSettings::NextFrameCap(int cap) {
    const auto* at = std::ranges::find(kFrameCaps, cap);
    // The last cap and a cap that is not in the list both lead to the first. The test for the end
    // comes before std::next because stepping past the end is undefined.
    if (at == std::end(kFrameCaps) || std::next(at) == std::end(kFrameCaps))
        return kFrameCaps[0];
    return *std::next(at);
}

}  // namespace engine
