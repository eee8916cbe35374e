#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/progression/DropTween.h"
#include "game/state/GameTypes.h"

namespace game {

/// A run-start item button ("headStart" or "scoreBooster") on the run HUD: a press spends one
/// of the items held. Children "Icon", "Number" (the count) and, on the head start's,
/// "IconLock" (shown while the hoverbike is forbidden).
class ButtonItemBuy : public engine::Component {
public:
    std::string codeItem;

    /// The press, only in play. The head start needs the hoverbike allowed and, during the
    /// first-run guide, its last step, whose end the press also brings; the score booster waits
    /// for the guide to end.
    void ClickButton();
    /// Lets every run-start button of another item fall into the place this one leaves.
    void AddForeDown();
    /// Hides the guide and asks the main page for the mission and challenge panels.
    void RemoveGuide();
    /// Falls to the lowest place of the column (the drop AddForeDown starts).
    void DropDown();

    void Start() override;
    void FixedUpdate() override;

private:
    void FinishGuide();
    void Spend(int& count, void (*save)(), TypeItems kind);
    DropTween drop_;
};

}  // namespace game
