/*
 * Turns a text label into a rolling log: one repeating call appends the measured frame rate,
 * another trims the label to its newest lines. Update maintains the smoothed frame time from which
 * the rate is computed. The label is also published through Modules, so text added there shares
 * the same string and is trimmed with it.
 */
#include "game/services/DebugController.h"

#include <sstream>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"

namespace game {
namespace {
constexpr std::size_t kMaxLines = 30;
}  // namespace

void DebugController::Awake() {
    Modules::textDebug = textDebug;
    RegisterOperation("ShowFPS", [this] { ShowFPS(); });
    RegisterOperation("ClearText", [this] { ClearText(); });
}

void DebugController::Start() {
    // Again: a label bound after the component was added arrives here.
    Modules::textDebug = textDebug;
    if (checkFPS)
        InvokeRepeating("ShowFPS", 1, 1, [this] { ShowFPS(); });
    InvokeRepeating("ClearText", 3, 3, [this] { ClearText(); });
}

void DebugController::Update() {
    // The frame time smoothed over about twenty frames, as the readout wants it steady.
    const float dt = engine::Time::unscaledDeltaTime();
    // The first frame seeds the average, as easing up from 0 would show a far too high rate at
    // first. After that each frame closes a twentieth of the gap: 0.020 followed by a frame of
    // 0.040 gives 0.021.
    smoothDeltaTime_ = smoothDeltaTime_ <= 0 ? dt : smoothDeltaTime_ + (dt - smoothDeltaTime_) * 0.05f;
}

void DebugController::ShowFPS() {
    // Until the first Update has measured a frame there is nothing to divide by.
    if (!textDebug || smoothDeltaTime_ <= 0)
        return;
    std::ostringstream fps;
    fps << 1.0f / smoothDeltaTime_;
    textDebug->SetText(textDebug->text() + "\nFPS:" + fps.str());
}

void DebugController::ClearText() {
    if (textDebug)
        textDebug->SetText(LastLines(textDebug->text()));
}

std::string DebugController::LastLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (lines.size() <= kMaxLines)
        return std::string(text);
    std::string kept;
    // With 32 lines the loop starts at index 2 and keeps 2 to 31. A trailing line break counts as
    // one more, empty line.
    for (std::size_t i = lines.size() - kMaxLines; i < lines.size(); ++i) {
        kept += lines[i];
        if (i + 1 < lines.size())
            kept += '\n';
    }
    return kept;
}

}  // namespace game
