// Missions and challenges during a run: the state read from their strings, the HUD panels and
// the pickups that count towards them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/online/protocol/ChallengeString.h"
#include "game/online/protocol/MissionString.h"
#include "game/state/Modules.h"

namespace game {
namespace {

const engine::Color kLetterTaken{1, 235 / 255.0f, 4 / 255.0f, 1};
const engine::Color kLetterNeeded{0, 40 / 255.0f, 70 / 255.0f, 1};
// Besides locating the template, the name marks it: copies are called "Text1", "Text2" and so on,
// and UpdateValueChallenge destroys children whose name is not exactly this one.
constexpr const char* kLetterTemplate = "Text";

void Show(const engine::Ref<engine::GameObject>& panel, bool on) {
    if (panel)
        panel->SetActive(on);
}

// A copy of the letter template: same font, size, alignment and box, under the same parent.
engine::Text* CopyLetter(engine::Text& templ, engine::GameObject& content, int index) {
    engine::GameObject* copy =
        templ.scene().CreateGameObject(std::string(kLetterTemplate) + std::to_string(index), &content);
    auto* rect = copy->AddComponent<engine::RectTransform>();
    if (const auto* from = templ.gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchors(from->anchorMin(), from->anchorMax());
        rect->SetPivot(from->pivot());
        rect->SetSizeDelta(from->sizeDelta());
    }
    auto* text = copy->AddComponent<engine::Text>();
    text->SetFont(templ.font());
    text->SetFontSize(templ.fontSize());
    text->SetAlignment(templ.alignment());
    // Text, colour and position are still unset; UpdateValueChallenge sets the first two and
    // LayOut the last.
    return text;
}

// Letters side by side, centred on the template's place.
void LayOut(const std::vector<engine::Text*>& letters) {
    if (letters.empty())
        return;
    const auto* first = letters.front()->gameObject().GetComponent<engine::RectTransform>();
    if (!first)
        return;
    const float step = first->sizeDelta().x;
    const float y = first->anchoredPosition().y;
    // Positions are spread around x = 0: three letters 40 wide land at -40, 0 and 40, four at -60,
    // -20, 20 and 60. The first letter's own x is not read, so laying out again after each pickup
    // does not make the row drift.
    const float middle = (static_cast<float>(letters.size()) - 1) / 2;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (auto* rect = letters[i]->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({(static_cast<float>(i) - middle) * step, y});
    }
}

}  // namespace

// Turns the mission string into the counters a run uses and starts the count at zero. With an
// empty string it returns at once and leaves the old counters, so an empty dataMissionsUse, not
// the counters, tells that no mission is in progress.
void Modules::ResetMissions() {
    if (dataMissionsUse.empty())
        return;
    const auto mission = protocol::MissionString::Parse(dataMissionsUse);
    if (!mission) {
        engine::Log::Warn("missions: the saved mission cannot be read (",
                          protocol::MissionString::Problem(dataMissionsUse), "); none is in progress");
        // Cleared in memory only; the stored copy is not written here.
        dataMissionsUse.clear();
        return;
    }
    indexItemMissions = mission->itemKind;
    totalItemMissions = mission->count;
    indexBonusMissions = mission->rewardKind;
    totalBonusMissions = mission->rewardAmount;
    runItemMissions = 0;
}

void Modules::ResetChallenge() {
    if (dataChallengeUse.empty())
        return;
    const auto challenge = protocol::ChallengeString::Parse(dataChallengeUse);
    if (!challenge) {
        engine::Log::Warn("challenges: the saved challenge cannot be read (",
                          protocol::ChallengeString::Problem(dataChallengeUse),
                          "); none is in progress");
        dataChallengeUse.clear();
        return;
    }
    listTextRequire.clear();
    listTextColect.clear();
    // One entry per character, so "SKI" becomes "S", "K" and "I", and the list's size is the
    // number of letters to collect.
    for (char letter : challenge->word)
        listTextRequire.emplace_back(1, letter);
    indexBonusChallenge = challenge->rewardKind;
    // Range excludes its upper end, so equal bounds would leave nothing to draw from and are taken
    // as the fixed amount; 100 and 200 draw from 100 to 199.
    totalBonusChallenge = challenge->rewardLow == challenge->rewardHigh
                              ? challenge->rewardLow
                              : engine::Random::Range(challenge->rewardLow, challenge->rewardHigh);
}

void Modules::UpdateValueMissions() {
    engine::GameObject* panel = panelMissions.get();
    if (engine::GameObject* icon = GetChildObject(panel, "IconMissions")) {
        auto* image = icon->GetComponent<engine::Image>();
        // The index comes from the mission string, so it is checked against listMissions before
        // use; when it is out of range, the icon stays as it was.
        if (image && indexItemMissions >= 0 &&
            indexItemMissions < static_cast<int>(listMissions.size()))
            image->SetSprite(listMissions[static_cast<std::size_t>(indexItemMissions)].icon);
    }
    engine::GameObject* outer = GetChildObject(panel, "TextMissions");
    engine::GameObject* inner = GetChildObject(outer, "TextMissions");
    // The text may sit in a child with the same name as its parent; the inner one wins when both
    // exist.
    engine::GameObject* holder = inner ? inner : outer;
    if (auto* text = holder ? holder->GetComponent<engine::Text>() : nullptr)
        text->SetText(std::to_string(runItemMissions) + "/" + std::to_string(totalItemMissions));
}

void Modules::UpdateValueChallenge() {
    engine::GameObject* content = GetChildObject(panelChallenge.get(), "Content");
    if (!content)
        return;
    engine::Text* templ = nullptr;
    for (engine::Transform* child : content->transform().children()) {
        engine::GameObject& object = child->gameObject();
        if (object.name != kLetterTemplate)
            object.scene().Destroy(&object);
        else if (!templ)
            templ = object.GetComponent<engine::Text>();
    }
    if (!templ)
        return;
    std::vector<engine::Text*> letters;
    for (std::size_t i = 0; i < listTextRequire.size(); ++i) {
        engine::Text* letter = i == 0 ? templ : CopyLetter(*templ, *content, static_cast<int>(i));
        letter->SetText(listTextRequire[i]);
        // Letters are taken in word order, so the count alone decides the colour: with two
        // collected, entries 0 and 1 use kLetterTaken.
        letter->SetColor(i < listTextColect.size() ? kLetterTaken : kLetterNeeded);
        letters.push_back(letter);
    }
    LayOut(letters);
}

void Modules::CountMissionItem() {
    runItemMissions += 1;
    // Testing for equality makes the reward fire once: with a total of 3 the third item pays, and
    // later items raise the count without effect. The string is copied to dataMissionsOld before
    // it is cleared, and both are saved before the reward is given.
    if (runItemMissions == totalItemMissions && !dataMissionsUse.empty()) {
        newMissions = false;
        dataMissionsOld = dataMissionsUse;
        SaveDataMissionsOld();
        dataMissionsUse.clear();
        SaveDataMissions();
        Show(panelMissions, false);
        BonusMissionsChallenge(indexBonusMissions, "", totalBonusMissions, engine::Vector3(0));
        return;
    }
    if (!dataMissionsUse.empty()) {
        UpdateValueMissions();
        Show(panelMissions, true);
    }
}

bool Modules::CountChallengeLetter(const std::string& valueChallenge, int indexChallenge) {
    // Letters must come in order: with one collected, index 1 is accepted and 0 or 2 is refused.
    // The result is true only when the letter was added and an active challenge still lacks
    // letters; the letter that completes the word returns false.
    if (indexChallenge != static_cast<int>(listTextColect.size()))
        return false;
    listTextColect.push_back(valueChallenge);
    if (listTextColect.size() == listTextRequire.size()) {
        newChallenge = false;
        dataChallengeOld = dataChallengeUse;
        SaveDataChallengeOld();
        dataChallengeUse.clear();
        SaveDataChallenge();
        Show(panelChallenge, false);
        BonusMissionsChallenge(indexBonusChallenge, "", totalBonusChallenge, engine::Vector3(0));
        return false;
    }
    if (dataChallengeUse.empty())
        return false;
    UpdateValueChallenge();
    return true;
}

}  // namespace game
