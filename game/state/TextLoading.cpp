/*
 * Shows a translated waiting text and adds dots with a timer call that schedules itself again
 * after each step.
 */
#include "game/state/TextLoading.h"

#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

constexpr int kDotCycle = 4;  // none, ".", "..", "..."

}  // namespace

void TextLoading::CallStart() {
    originText = AllLanguages::Text(AllLanguages::topLoading, Modules::indexLanguage);
    // Without this a restart would leave the earlier chain of calls running beside the new one.
    CancelInvoke("UpdateText");
    numDots = 0;
    Invoke("UpdateText", 0.25f, [this] { UpdateText(); });
}

std::string TextLoading::CurrentText() const {
    return originText + std::string(numDots, '.');
}

void TextLoading::UpdateText() {
    // Counts 0, 1, 2, 3, 0, so the first update already shows one dot.
    numDots = numDots + 1 >= kDotCycle ? 0 : numDots + 1;
    if (textLoading)
        textLoading->SetText(CurrentText());
    Invoke("UpdateText", 1.0f, [this] { UpdateText(); });
}

}  // namespace game
