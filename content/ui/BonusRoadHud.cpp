/*
 * Builds the bonus road's two HUD effects: a two-coloured wipe that covers the screen, and a panel
 * that pops up with the coin reward. For each, a Dress function adds the child widgets, a
 * DeactiveMessageBox and an Animator, whose controller is built once and shared. The clips find
 * their targets by child name, so the names in the clips and widgets must match.
 */
#include "content/ui/BonusRoadHud.h"

#include <memory>

#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/DeactiveMessageBox.h"
#include "game/ui/PageMainGame.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Length of the opening and closing wipes, and the time of the event that ends the closing one.
constexpr float kWipe = 0.35f;

// Both halves at one width (0 open, 1 closed) from time 0 to `to`.
std::shared_ptr<engine::AnimationClip> WipeClip(const char* name, float from, float to,
                                                float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    for (const char* half : {"WipeLeft", "WipeRight"})
        clip->Scale(half).Key(0, Vector3(from, 1, 1)).Key(length, Vector3(to, 1, 1));
    clip->SetLength(length);
    return clip;
}

// Runs Hidden, Open, Show, Close and back to Hidden. TriClose also works while the wipe is still
// opening, and TriOpen while it is closing, so a quick change of mind is not lost.
engine::ControllerRef CoverController() {
    static const engine::ControllerRef controller = [] {
        auto close = WipeClip("BGEffectBonusRoadClose", 1, 0, kWipe);
        // Placed at the very end of the clip; any earlier and it would fire while the halves still
        // cover part of the screen.
        close->AddEvent(kWipe, "DeactiveBox");
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("BGEffectBonusRoadHidden", WipeClip("BGEffectBonusRoadHidden", 0, 0, 0.1f))
            .AddState("BGEffectBonusRoadOpen", WipeClip("BGEffectBonusRoadOpen", 0, 1, kWipe))
            .AddState("BGEffectBonusRoadShow", WipeClip("BGEffectBonusRoadShow", 1, 1, 0.5f), 1,
                      true)
            .AddState("BGEffectBonusRoadClose", close)
            .AddTransition("BGEffectBonusRoadHidden", "BGEffectBonusRoadOpen", "TriOpen")
            .AddTransition("BGEffectBonusRoadClose", "BGEffectBonusRoadOpen", "TriOpen")
            .AddTransition("BGEffectBonusRoadOpen", "BGEffectBonusRoadShow")
            .AddTransition("BGEffectBonusRoadOpen", "BGEffectBonusRoadClose", "TriClose")
            .AddTransition("BGEffectBonusRoadShow", "BGEffectBonusRoadClose", "TriClose")
            .AddTransition("BGEffectBonusRoadClose", "BGEffectBonusRoadHidden");
        return engine::ControllerRef(c);
    }();
    return controller;
}

// A half of the wipe, growing from its outer edge; wide and tall enough for any window shape.
void WipeHalf(GameObject& cover, const char* name, bool left) {
    GameObject* half = ui::Widget(&cover, name, {left ? -600.0f : 600.0f, 0}, {600, 1600});
    // The pivot sits on the outer edge, so scaling x moves only the inner edge. The left half
    // starts at -600 and is 600 wide, so at full scale it meets the right half at 0.
    half->GetComponent<engine::RectTransform>()->SetPivot({left ? 0.0f : 1.0f, 0.5f});
    auto* image = half->AddComponent<engine::Image>();
    image->SetColor(left ? Color(0.35f, 0.6f, 1, 1) : Color(1, 0.8f, 0.25f, 1));
    // Lets touches pass through to the widgets below.
    image->raycastTarget = false;
}

void DressCover(GameObject& cover) {
    // Makes the cover's own image fully transparent, so only the two halves are seen.
    if (auto* ground = cover.GetComponent<engine::Image>())
        ground->SetColor(Color(1, 1, 1, 0));
    WipeHalf(cover, "WipeLeft", true);
    WipeHalf(cover, "WipeRight", false);
    cover.AddComponent<game::DeactiveMessageBox>();
    cover.AddComponent<engine::Animator>()->SetController(CoverController());
}

engine::ControllerRef RewardController() {
    static const engine::ControllerRef controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("PanelBonusShow");
        // The empty path means the animated panel itself. It grows from 0.3 past full size to 1.1
        // at 0.2, settles at 1 by 0.3 and then holds.
        clip->Scale("").Key(0, Vector3(0.3f)).Key(0.2f, Vector3(1.1f)).Key(0.3f, Vector3(1))
            .Key(2.6f, Vector3(1));
        // Fades in during the overshoot, stays solid until 2.4 and is gone at 2.8, when the event
        // fires. Keep the last key and the event at the same time, or the panel ends while
        // visible.
        clip->Property("", "alpha").Key(0, 0.0f).Key(0.2f, 1.0f).Key(2.4f, 1.0f).Key(2.8f, 0.0f);
        clip->AddEvent(2.8f, "DeactiveBox");
        auto c = std::make_shared<engine::AnimatorController>();
        // Done has no clip and no way out, so the show plays once and does not repeat.
        c->AddState("PanelBonusShow", clip).AddState("Done", nullptr).AddTransition("PanelBonusShow",
                                                                                    "Done");
        return engine::ControllerRef(c);
    }();
    return controller;
}

// First child the ground, second the icon, the amount and the title, in that order.
void DressRewardPanel(GameObject& panel) {
    ui::Picture(&panel, "Ground", {0, 0}, {300, 64}, engine::Sprite{},
                Color(0.05f, 0.07f, 0.16f, 0.75f));
    GameObject* content = ui::Widget(&panel, "Content", {0, 0}, {300, 64});
    ui::Picture(content, "Icon", {-60, 0}, {56, 56}, IconArt::Coin(), Color(1, 1, 1, 1));
    ui::Label(content, "TextValue", {40, 0}, {140, 56}, 40, ui::kGold);
    engine::Text* title = ui::Label(content, "TextTitle", {0, 48}, {300, 32}, 22, ui::kInk);
    // The title starts hidden, leaving just the icon and amount.
    title->gameObject().SetActive(false);
    panel.AddComponent<game::DeactiveMessageBox>();
    panel.AddComponent<engine::Animator>()->SetController(RewardController());
}

}  // namespace

// Skips a panel the page does not have. Call it once for each page, since every call adds another
// set of widgets and components.
void EquipBonusRoadHud(game::PageMainGame& page) {
    if (page.panelBGEffectBonus)
        DressCover(*page.panelBGEffectBonus);
    if (page.panelBonus)
        DressRewardPanel(*page.panelBonus);
}

}  // namespace content
