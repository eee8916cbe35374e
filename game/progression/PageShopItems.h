#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UiPage.h"
#include "game/ui/languages/DesignedAlignments.h"

namespace game {

class ButtonStatus;
class EffectUpScore;
class PageMainGame;

/// The shop page: single-use items and upgrades for coins, on two tabs. It sits on the child
/// "MainCamera" of the shop's container.
class PageShopItems : public UiPage {
public:
    using TextRef = engine::Ref<engine::Text>;
    using ObjectRef = engine::Ref<engine::GameObject>;

    TextRef textKey, textCoin, textHighScore;
    ObjectRef panelBuyItem, panelUpgrades;
    TextRef textBuyItemA, textBuyItemB, textUpgradeA, textUpgradeB, textSingleUse, textPlay;
    std::vector<TextRef> textBuy;
    TextRef textHoverboard, textHoverboardNote, textChestBox, textChestBoxNote, textHeadStart,
        textHeadStartNote, textScoreBooster, textScoreBoosterNote, textJetpack, textJetpackNote,
        textSuperSneaker, textSuperSneakerNote, textMagnet, textMagnetNote, textMultiplier,
        textMultiplierNote, textHoverbike, textHoverbikeNote, textHoverboardU, textHoverboardUNote;
    /// The rows of the single-use tab (each with a BuyItemController).
    std::vector<ObjectRef> listSingleItems;

    // Bound by the layout beyond the page's own texts.
    /// The main page the navigation returns to.
    engine::Ref<PageMainGame> mainPage;
    /// The upgrade rows (each with an UpgradesController), in code order.
    std::vector<ObjectRef> listUpgradeItems;
    /// Row icons shown from the item pictures once the resource list has published them:
    /// the upgrades in code order (jetpack, sneakers, magnet, multiplier, hoverbike, board).
    std::vector<engine::Ref<engine::Image>> iconUpgrades;
    /// The tab buttons' grounds, lit for the tab shown.
    engine::Ref<engine::Image> tabBuyItem, tabUpgrades;
    /// The mystery box's Buy button: it takes presses only once the box page is built.
    engine::Ref<ButtonStatus> buttonBuyChestBox;

    std::string_view ComponentName() const override { return "PageShopItems"; }

    void CallStart();
    void UpdateCoins();
    void UpdateKeys();
    void ButtonBuyItemClick();
    void ButtonUpgradesClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void ChangeAllLanguage();

    void OnEnable() override;
    void Update() override;

private:
    void ShowTab(bool buyItems);
    void LeaveForMainPage();
    void RefreshRows();
    void ShowItemIcons();
    void Relabel(const TextRef& text, const std::vector<std::string>& table, bool useFontB);

    DesignedAlignments alignments_;
    std::int64_t openedFrame_ = -1;
};

}  // namespace game
