#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"
#include "game/ui/languages/DesignedAlignments.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The mystery box page: a tap opens the box and shows a random reward, the next goes on to the
/// next box or leaves the page.
class PageOpenMysteryBox : public UiPage {
public:
    using TextRef = engine::Ref<engine::Text>;

    /// Exactly five, by reward kind: coins, keys, hoverboards, head starts, score boosters.
    /// Each root carries an ItemBonusInformation.
    std::vector<engine::Prefab> listItemBonus;
    /// Holder (with an animator) the revealed reward is shown in.
    engine::Ref<engine::GameObject> containItemBonus;
    /// The closed box and the glow behind it, both with an animator.
    engine::Prefab mysteryBox, effectAura;
    /// Made when the box opens; may be empty.
    engine::Prefab effectExplosion;
    TextRef textKey, textCoin, textBox, textStatus, textTitleItem, textNoteItem;
    /// Seconds from the tap to the reveal.
    float timeCreateItem = 0.5f;
    bool openDone = false;
    bool allowTap = true;
    engine::Ref<engine::GameObject> mysteryBoxUse, effectAuraUse, itemBonus;

    std::string_view ComponentName() const override { return "PageOpenMysteryBox"; }

    void CallStart();
    /// After a purchase in the shop: opens that one box on this page, which then returns to the
    /// shop. False when the page is not in the scene.
    static bool OpenBoughtBox();
    void TapScene();
    void CreateItemBonus();
    void AllowClickTap();

    /// The reward last granted: kind and amount as drawn.
    int lastKind() const { return lastKind_; }
    int lastAmount() const { return lastAmount_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Grant(int kind, int amount);
    void LeavePage();
    std::int64_t openedFrame_ = -1;
    int lastKind_ = -1, lastAmount_ = 0;
    DesignedAlignments alignments_;
};

}  // namespace game
