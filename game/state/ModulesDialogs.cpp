/*
 * Shows the run's banners and the first-run bonus box, and pays the coins tied to them. The two
 * message methods follow the same path: take the banner, activate it, write its lines through
 * ChildAt and SetLine, then start its animation. ChildAt and SetLine accept null, so a banner that
 * lacks a line still shows the rest. Coins are saved as soon as they are added.
 */
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/state/Gradient.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

using engine::GameObject;

GameObject* ChildAt(GameObject* parent, std::size_t index) {
    // Null in gives null out, and so does an index past the end, so lookups can be nested without
    // checks between them.
    if (!parent)
        return nullptr;
    const auto& children = parent->transform().children();
    return index < children.size() ? &children[index]->gameObject() : nullptr;
}

// A banner line: its text in font A of the language, and its gradient's lower colour.
void SetLine(GameObject* line, const std::string* text, const engine::Color* endColor) {
    if (!line)
        return;
    if (endColor) {
        if (auto* gradient = line->GetComponent<Gradient>())
            gradient->SetEndColor(*endColor);
    }
    auto* label = line->GetComponent<engine::Text>();
    if (!label)
        return;
    const int language = Modules::indexLanguage;
    // A null text writes the label's own text back, which lets SetLabel apply the current language
    // to wording that stays.
    AllLanguages::SetLabel(*label, text ? *text : label->text(), language);
}

const std::string& Localised(const std::vector<std::string>& table) {
    return AllLanguages::Text(table, Modules::indexLanguage);
}

void PlayFromStart(GameObject& banner, std::string_view state) {
    if (auto* animator = banner.GetComponent<engine::Animator>())
        animator->Play(state, 0, 0);
}

}  // namespace

// Reward and flag are saved before the box is looked up, so a missing box costs the player
// nothing. The coins are added on each call, while the skis join the list once.
void Modules::ShowBonusFirst() {
    totalCoin += 5000;
    SaveCoin();
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) ==
        listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    bonusFirst = 1;
    SaveBonusWinFirst();
    if (!bonusFirstBox)
        return;
    bonusFirstBox->SetActive(true);
    if (auto* animator = bonusFirstBox->GetComponent<engine::Animator>())
        animator->SetTrigger("TriOpen");
}

void Modules::ShowMessageBonusRoad(int type) {
    GameObject* banner = panelTextEffectBonus.get();
    if (!banner)
        return;
    // The new message is dropped and oldTypeMessage keeps its value. A bonus message, whose type
    // is neither 0 nor 1, can be replaced at once; a win or lose message holds until the banner is
    // inactive.
    if (banner->activeSelf() && (oldTypeMessage == 0 || oldTypeMessage == 1))
        return;  // a win or lose message is still playing
    banner->SetActive(true);
    static const engine::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kOrange{1, 0.59f, 0, 1};
    const engine::Color* colour = &kOrange;
    const std::vector<std::string>* upper = &AllLanguages::playBonus;
    const std::vector<std::string>* lower = &AllLanguages::playRoad;
    if (type == 0) {
        colour = &kGreen;
        upper = &AllLanguages::playWinTop;
        lower = &AllLanguages::playWinDown;
    } else if (type == 1) {
        colour = &kRed;
        upper = &AllLanguages::playLoseTop;
        lower = &AllLanguages::playLoseDown;
    }
    GameObject* texts = ChildAt(banner, 1);
    SetLine(ChildAt(texts, 0), &Localised(*upper), colour);
    SetLine(ChildAt(texts, 1), &Localised(*lower), colour);
    PlayFromStart(*banner, "TextEffectBonusRoadRun");
    oldTypeMessage = type;
}

void Modules::ShowMessageWinLose(int type, const std::string& textTitle, int valueBonus) {
    GameObject* banner = panelTextEffectWinLose.get();
    if (!banner)
        return;
    banner->SetActive(true);
    static const engine::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};
    GameObject* texts = ChildAt(banner, 1);
    GameObject* title = ChildAt(texts, 0);
    if (type == 1)
        SetLine(title, &Localised(AllLanguages::playYouLose), &kRed);
    else if (type == 0)
        SetLine(title, &Localised(AllLanguages::playYouWin), &kGreen);
    else
        SetLine(title, nullptr, nullptr);  // colour and text stay; the font follows the language
    GameObject* bonusTitle = ChildAt(texts, 1);
    GameObject* bonusLine = ChildAt(texts, 2);
    // The bonus lines and the payment go together: 200 with a title shows "+200 " and the word for
    // coins and adds 200 to totalCoin, while 0 or an empty title hides both lines and pays
    // nothing.
    const bool bonus = valueBonus >= 1 && !textTitle.empty();
    for (GameObject* line : {bonusTitle, bonusLine}) {
        if (line)
            line->SetActive(bonus);
    }
    if (bonus) {
        SetLine(bonusTitle, &textTitle, nullptr);
        const std::string amount =
            "+" + std::to_string(valueBonus) + " " + Localised(AllLanguages::playCoins);
        SetLine(bonusLine, &amount, nullptr);
        totalCoin += valueBonus;
        SaveCoin();
    }
    PlayFromStart(*banner, "TextEffectWinLoseRun");
}

}  // namespace game
