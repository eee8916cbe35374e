// Rewards paid by missions, challenges and the bonus-road chest, shown on the reward panel.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"

namespace game {

namespace {

// Adds to a stock with a cap; the amount asked for is what the panel shows.
void AddCapped(int& total, int amount, int cap) {
    // The cap applies to the sum, so part of a reward can be lost: with a cap of 7, a stock of 6
    // plus 3 ends at 7 while the panel still says "x3".
    total = std::min(total + amount, cap);
}

// The reward panel's second child holds the icon, the amount and the title, in that order.
engine::GameObject* PanelPart(std::size_t index) {
    if (!Modules::panelBonus)
        return nullptr;
    // Looked up afresh on each call, so no pointer into the panel is kept between rewards.
    const auto& children = Modules::panelBonus->transform().children();
    if (children.size() < 2)
        return nullptr;
    const auto& parts = children[1]->children();
    return index < parts.size() ? &parts[index]->gameObject() : nullptr;
}

engine::Text* PanelText(std::size_t index) {
    engine::GameObject* part = PanelPart(index);
    return part ? part->GetComponent<engine::Text>() : nullptr;
}

// Adds the reward to its stock, saves it, and returns the amount to display, which differs from
// valueBonus only for coins.
int Grant(int indexBonus, int valueBonus) {
    switch (indexBonus) {
        case 0: {
            const int amount = std::max(valueBonus, 100);
            // Coins are paid in whole hundreds, at least 100: 30 is raised to 100, and 340 gives
            // 3.4, rounds to 3 and pays 300. Dividing by 100.0 keeps the fraction that the
            // rounding needs.
            const int rounded = engine::Mathf::RoundHalfEven(amount / 100.0) * 100;
            Modules::totalCoin += rounded;
            Modules::SaveCoin();
            return rounded;
        }
        case 1:
            Modules::totalKey += valueBonus;
            Modules::SaveKey();
            break;
        case 2:
            AddCapped(Modules::totalSkis, valueBonus, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case 3:
            AddCapped(Modules::totalHeadStart, valueBonus, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            // Called after the new total is stored, and skipped while no hook is installed.
            if (Modules::hooks.recreateButtonItemBuys)
                Modules::hooks.recreateButtonItemBuys();
            break;
        case 4:
            AddCapped(Modules::totalScoreBooster, valueBonus, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            if (Modules::hooks.recreateButtonItemBuys)
                Modules::hooks.recreateButtonItemBuys();
            break;
        // An unknown kind changes no stock and saves nothing, yet its value is still returned and
        // shown.
        default:
            break;
    }
    return valueBonus;
}

}  // namespace

void Modules::BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus,
                                     const engine::Vector3&) {
    if (panelBonus)
        panelBonus->SetActive(true);
    if (engine::GameObject* titlePart = PanelPart(2)) {
        // The panel is reused, so an empty title hides this part rather than leaving the previous
        // reward's text visible.
        titlePart->SetActive(!title.empty());
        if (engine::Text* text = titlePart->GetComponent<engine::Text>(); text && !title.empty())
            text->SetText(title);
    }
    // Runs whether or not the panel exists, so a missing panel never costs the player the reward.
    const int shown = Grant(indexBonus, valueBonus);
    if (engine::GameObject* icon = PanelPart(0)) {
        auto* image = icon->GetComponent<engine::Image>();
        // The reward kind doubles as the icon index; one outside the list leaves the current
        // sprite in place.
        if (image && indexBonus >= 0 && indexBonus < static_cast<int>(listIconBonus.size()))
            image->SetSprite(listIconBonus[static_cast<std::size_t>(indexBonus)]);
    }
    if (engine::Text* amount = PanelText(1))
        amount->SetText("x" + std::to_string(shown));
}

}  // namespace game
