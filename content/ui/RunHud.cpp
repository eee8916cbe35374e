/*
 * Builds the HUD shown during a run and stores its parts on the page, which game code then fills,
 * shows and hides. Fixed readouts such as score and coins start visible with placeholder values,
 * while panels for particular moments start hidden. Short-lived things, such as item timers, buy
 * buttons and point pop-ups, are given as prefabs plus empty containers to put them in. Build
 * order matters twice: later children are drawn over earlier ones, and the mission panels are
 * built from the page alone, after their panels have been stored there.
 */
#include <memory>

#include "content/ui/MissionDialogs.h"
#include "content/ui/IconArt.h"
#include "content/ui/ItemPanels.h"
#include "content/ui/MainPage.h"
#include "content/ui/PromptArt.h"
#include "content/ui/RunDialogs.h"
#include "content/ui/UiKit.h"
#include "engine/anim/DialogController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ButtonItemBuy.h"
#include "game/state/Modules.h"
#include "game/ui/DeactiveMessageBox.h"
#include "game/ui/GuideArrow.h"
#include "game/ui/PageMainGame.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using game::PageMainGame;

const Color kHudPanel{0.05f, 0.07f, 0.16f, 0.62f};

// The object is already inactive when it is returned, so children added by the caller stay unseen
// until the panel is shown.
GameObject* Hidden(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    GameObject* o = ui::Widget(parent, name, at, size);
    o->SetActive(false);
    return o;
}

engine::Image* Ground(GameObject* o, const Color& color) {
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(color);
    // Grounds are decoration; presses go through them to whatever lies beneath.
    image->raycastTarget = false;
    return image;
}

// One run-start button: a round ground with the item's icon and how many are held.
engine::Prefab BuyButtonPrefab() {
    return {"ButtonItemBuy", [](GameObject& root) {
                root.AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {92, 92});
                // This disc is the surface for the Button on the same root, so its raycast setting
                // is left alone, unlike the badge's dot, which lets presses pass to it.
                auto* disc = root.AddComponent<engine::Image>();
                disc->SetSprite(IconArt::Disc());
                disc->SetColor(Color(0.95f, 0.55f, 0.15f, 1));
                // Starts without a sprite, since the prefab serves different items.
                ui::Picture(&root, "Icon", {0, 4}, {58, 58}, engine::Sprite{});
                GameObject* badge = ui::Widget(&root, "Badge", {30, -30}, {34, 34});
                auto* dot = badge->AddComponent<engine::Image>();
                dot->SetSprite(IconArt::Disc());
                dot->SetColor(Color(0.1f, 0.12f, 0.22f, 1));
                dot->raycastTarget = false;
                ui::Label(badge, "Number", {0, 0}, {34, 34}, 18, ui::kInk);
                // Shown over the head start while the hoverbike is forbidden.
                engine::Image* lock = ui::Picture(&root, "IconLock", {0, 0}, {92, 92},
                                                  IconArt::Disc(), Color(0.05f, 0.07f, 0.16f, 0.7f));
                // The padlock is a child object, so disabling the lock's image doesn't hide it; it
                // is switched off by itself. Showing the lock takes both steps: enable the image
                // and activate this child.
                ui::Picture(&lock->gameObject(), "Padlock", {0, 2}, {46, 46}, IconArt::Lock(),
                            ui::kInk)
                    ->gameObject()
                    .SetActive(false);
                lock->SetEnabled(false);
                // Added before the Button, as the click handler binds to this component.
                auto* buy = root.AddComponent<game::ButtonItemBuy>();
                auto* press = root.AddComponent<engine::Button>();
                press->onClick.AddListener(ui::On(*buy, &game::ButtonItemBuy::ClickButton));
                press->operation = "ButtonItemBuy.ClickButton";
                engine::DialogController::AddTo(root);
                root.AddComponent<game::DeactiveMessageBox>();  // hidden once it has closed
            }};
}

// The "+N" pop-up.
engine::Prefab AddPointPrefab() {
    return {"EffectAddPoint", [](GameObject& root) {
                root.AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {90, 40});
                ui::Label(&root, "TextXPoint", {0, 0}, {90, 40}, 30, ui::kGold);
            }};
}

GameObject* RivalPanel(GameObject* hud, PageMainGame& page) {
    GameObject* panel = Hidden(hud, "PanelHighScoreNow", {-136, 272}, {196, 66});
    Ground(panel, kHudPanel);
    ui::Picture(panel, "Avatar", {-66, 0}, {54, 54}, game::Modules::iconAvatarNull);
    // Despite its name, this label holds the rival's name and is not bound to the page. The page's
    // `textHighScore` is the "PointsToGo" label below, so check which of the two you mean before
    // changing either.
    engine::Text* name = ui::Label(panel, "TextHighScore", {28, 14}, {128, 26}, 16, ui::kInk);
    name->SetText("");
    page.textHighScore = ui::Label(panel, "PointsToGo", {28, -14}, {128, 28}, 20, ui::kGold);
    return panel;
}

GameObject* GuidePanel(GameObject* hud) {
    GameObject* guide = Hidden(hud, "PanelGameGuide", {0, 40}, {440, 200});
    // A soft band behind the words keeps them readable over a bright sky or wall; two lines,
    // as the hoverboard, hoverbike and last steps are written on two.
    Ground(ui::Widget(guide, "Backing", {0, 64}, {440, 80}), Color(0.05f, 0.07f, 0.16f, 0.45f));
    engine::Text* text = ui::Label(guide, "TextGuide", {0, 64}, {440, 76}, 26, ui::kInk);
    text->SetWrap(true);
    engine::Image* arrow =
        ui::Picture(guide, "ArrowGuide", {0, -20}, {96, 96}, IconArt::Arrow(), ui::kGold);
    auto* turns = arrow->gameObject().AddComponent<game::GuideArrow>();
    // Fills the four slots so that slot i holds the arrow drawn with turn i; GuideArrow's indices
    // must keep that numbering.
    for (int i = 0; i < 4; ++i)
        turns->turns[static_cast<std::size_t>(i)] = IconArt::Arrow(i);
    engine::Image* icon =
        ui::Picture(guide, "IconItemBuy", {-150, -20}, {72, 72}, IconArt::HeadStart(), ui::kInk);
    // It shares the spot {-150, -20} with the device prompt added next, so it starts disabled to
    // keep from covering the prompt.
    icon->SetEnabled(false);
    AddDevicePrompt(guide, "PromptGuide", {-150, -20}, 64, game::PromptAction::left, true);
    return guide;
}

}  // namespace

GameObject* BuildRunHud(GameObject& canvas, PageMainGame& page) {
    GameObject* hud = ui::Fill(&canvas, "ContainUIPlay");
    // The two full-screen layers come first, so the readouts made later are drawn over them. This
    // one is left empty; DrawCrackGlass adds the picture.
    page.panelCrackGlass = Hidden(hud, "PanelCrackGlass", {0, 0}, {480, 800});
    page.panelBGEffectBonus = Hidden(hud, "PanelBGEffectBonus", {0, 0}, {480, 800});
    Ground(page.panelBGEffectBonus.get(), Color(1, 1, 1, 0.35f));

    // The handler keeps a Ref to the page and tests it before the call, so a press after the page
    // is gone does nothing.
    ui::RoundButton pause = ui::MakeRoundButton(
        hud, "ButtonPause", {-196, 356}, 62, IconArt::Pause(), Color(0.16f, 0.55f, 0.95f, 1),
        [ref = engine::Ref<PageMainGame>(&page)] {
            if (ref)
                ref->ButtonPauseGameClick();
        },
        false);  // enabled when a run starts
    pause.button->operation = "PageMainGame.ButtonPauseGameClick";
    page.buttonPause = pause.object;
    AddDevicePrompt(hud, "PromptPause", {-146, 336}, 32, game::PromptAction::back, false);

    GameObject* scoreGround = ui::Widget(hud, "PanelScore", {96, 362}, {270, 54});
    Ground(scoreGround, kHudPanel);
    // The label ends at x 117 while its ground ends at 135, which leaves 18 units of margin right
    // of the digits.
    page.textScorePlay = ui::Label(scoreGround, "TextScore", {-8, 0}, {250, 54}, 40, ui::kInk,
                                   engine::TextAnchor::MiddleRight);
    page.textScorePlay->SetText("0000000");
    page.textXPointPlay = ui::Label(hud, "TextXPoint", {-92, 362}, {70, 48}, 32, ui::kGold);
    page.textXPointPlay->SetText("x1");
    GameObject* coins = ui::Widget(hud, "PanelCoin", {150, 310}, {160, 42});
    Ground(coins, kHudPanel);
    ui::Picture(coins, "Icon", {-58, 0}, {34, 34}, IconArt::Coin());
    page.textCoinPlay = ui::Label(coins, "TextCoin", {12, 0}, {120, 40}, 28, ui::kInk,
                                  engine::TextAnchor::MiddleRight);
    page.textCoinPlay->SetText("0");

    // Takes the page as well as the HUD because it also binds `textHighScore`.
    page.panelHighScoreNow = RivalPanel(hud, page);
    // Spans x -230 to -70. The missions panel starts at -20, so the two keep 50 units apart
    // although their heights overlap.
    page.panelViewEnemy = Hidden(hud, "PanelViewEnemy", {-150, 200}, {160, 200});
    page.panelGameGuide = GuidePanel(hud);
    // Narrow and right of centre: the opponent's picture of an online race sits on the left.
    page.panelMissions = Hidden(hud, "PanelMissions", {60, 216}, {160, 48});
    Ground(page.panelMissions.get(), kHudPanel);
    page.panelChallenge = Hidden(hud, "PanelChallenge", {0, 160}, {400, 50});
    Ground(page.panelChallenge.get(), kHudPanel);
    page.panelBonus = Hidden(hud, "PanelBonus", {0, 100}, {300, 60});
    // Gets nothing but the page, so the mission, challenge and bonus panels must be stored there
    // before this call.
    BuildMissionPanels(page);
    BuildBanners(*hud, page);
    page.parentResultOnline = Hidden(hud, "ParentResultOnline", {0, 0}, {480, 800});

    // Zero-sized containers act as anchor points: what is put inside is placed relative to this
    // position.
    page.containMesItems = ui::Widget(hud, "ContainMesItems", {0, -330}, {0, 0});
    page.panelShowEatItemsLeft = ItemPanelPrefab(true);
    page.panelShowEatItemsRight = ItemPanelPrefab(false);
    // Left of the screen: while run-start items are in stock the timer panels keep to the right.
    page.containButtonBuy = ui::Widget(hud, "ContainButtonBuy", {-178, -250}, {0, 0});
    // Same x as the multiplier label and 44 units below it, so the points pop up right under the
    // "x1".
    page.containEffectAddPoint = ui::Widget(hud, "ContainEffectAddPoint", {-92, 318}, {0, 0});
    // The page stores the recipe, not an object; nothing appears until game code makes an
    // instance.
    page.panelShowBuyItems = BuyButtonPrefab();
    page.panelEffectAddPoint = AddPointPrefab();
    return hud;
}

}  // namespace content
