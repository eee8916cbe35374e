/*
 * Builds what a player meets when a run is about to end: the offer to revive for keys, the box for
 * too few keys, and the cracked glass over the HUD. Both dialogs follow one pattern: make the
 * dialog, add its component to the root, then bind labels and presses to that component. The
 * key-buying box also gives two of its labels to the page. The glass is drawn into a panel that
 * the run HUD puts on the page, so the HUD has to exist first.
 */
#include "content/ui/RunEndDialogs.h"

#include "content/ui/CrackGlassArt.h"
#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/MessageBuyKeys.h"
#include "game/ui/MessageSaveMe.h"
#include "game/ui/PageMainGame.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kRevive{0.16f, 0.55f, 0.95f, 1};
const Color kRing{1, 0.82f, 0.2f, 1};
const Color kReviveGround{0.08f, 0.13f, 0.3f, 1};  // dark, so the key stands out

// A press on the dimmed screen, kept apart from the panel so presses on the panel stay there.
void Outside(GameObject& dialog, const char* operation, std::function<void()> onPress) {
    GameObject* outside = ui::Fill(&dialog, "PanelOutside");
    // Children are drawn in order and the front one gets the press. The panel already exists at
    // this point, so without the move to index 0 this full-size area would cover it and swallow
    // its presses.
    outside->transform().SetSiblingIndex(0);
    // Fully transparent, yet needed: it gives the button a surface that presses can hit.
    outside->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    auto* button = outside->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onPress));
    button->operation = operation;
}

// A number with a key beside it.
engine::Text* KeyCount(GameObject* parent, const char* name, Vector2 at, int fontSize,
                       float iconSize) {
    // The row's height equals the icon size. The text is left-aligned, so the number starts at the
    // same place beside the key however many digits it has.
    GameObject* row = ui::Widget(parent, name, at, {200, iconSize});
    ui::Picture(row, "IconKey", {-30, 0}, {iconSize, iconSize}, IconArt::Key(), ui::kInk);
    return ui::Label(row, "Text", {36, 0}, {110, iconSize}, fontSize, ui::kInk,
                     engine::TextAnchor::MiddleLeft);
}

// A text button of the dialogs' footer.
engine::Text* TextButton(GameObject* parent, const char* name, Vector2 at, const Color& ground,
                         const char* operation, std::function<void()> onClick) {
    GameObject* o = ui::Widget(parent, name, at, {150, 52});
    o->AddComponent<engine::Image>()->SetColor(ground);
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    button->operation = operation;
    // Returns the caption rather than the button, because the caption is what the dialog's
    // component needs later to set its words.
    return ui::Label(o, "Text", {0, 0}, {150, 52}, 22, ui::kInk);
}

}  // namespace

GameObject* BuildSaveMeDialog(GameObject& parent) {
    GameObject* panel = nullptr;
    GameObject* dialog = ui::Dialog(&parent, "MessageSaveMe", {380, 400}, &panel);
    auto* save = dialog->AddComponent<game::MessageSaveMe>();
    Outside(*dialog, "MessageSaveMe.PanelOutsideClick",
            ui::On(*save, &game::MessageSaveMe::PanelOutsideClick));

    save->textSaveMe = ui::Label(panel, "TextSaveMe", {0, 160}, {340, 56}, 36, ui::kGold);
    // The ring that empties round the revive button's key.
    engine::Image* ring =
        ui::Picture(panel, "IconCooldown", {0, 30}, {184, 184}, IconArt::Disc(), kRing);
    // A radial fill that starts at the top and runs counter-clockwise. The amount is left alone
    // here; MessageSaveMe gets the image through `iconCooldown`.
    ring->type = engine::Image::Type::Filled;
    ring->fillMethod = engine::Image::FillMethod::Radial360;
    ring->fillOrigin = engine::Image::RadialTop;
    ring->fillClockwise = false;
    save->iconCooldown = ring;
    // Same centre as the ring and made after it, so it covers the ring's middle. With 184 against
    // 152 across, a rim of (184 - 152) / 2 = 16 stays visible.
    ui::MakeRoundButton(panel, "ButtonSaveMe", {0, 30}, 152, IconArt::Key(), kReviveGround,
                        ui::On(*save, &game::MessageSaveMe::ButtonSaveMeClick))
        .button->operation = "MessageSaveMe.ButtonSaveMeClick";
    save->textKey = KeyCount(panel, "PanelPrice", {0, -94}, 34, 40);
    save->totalTextKey = KeyCount(panel, "PanelTotalKey", {-110, -164}, 22, 28);

    // Made switched off and with no handler, so a press has nothing to run.
    ui::RoundButton video = ui::MakeRoundButton(panel, "ButtonShareVideo", {130, -150}, 56,
                                                IconArt::Video(), kRevive, nullptr, false);
    save->butShareVideo = video.object;
    // A child of the button, so it moves and hides with it.
    save->textButUpVideo =
        ui::Label(video.object, "TextButUpVideo", {0, -40}, {120, 24}, 14, ui::kInk);
    return dialog;
}

GameObject* BuildBuyKeysDialog(GameObject& parent, game::PageMainGame& page) {
    GameObject* panel = nullptr;
    GameObject* dialog = ui::Dialog(&parent, "MessageNotEnoughKey", {380, 300}, &panel);
    auto* buy = dialog->AddComponent<game::MessageBuyKeys>();
    ui::Picture(panel, "IconKey", {0, 84}, {84, 84}, IconArt::Key(), ui::kInk);
    page.textNeedKeys = ui::Label(panel, "TextNeedKeys", {0, 10}, {340, 40}, 26, ui::kGold);
    // Laid out like KeyCount but by hand, as the icon (30) is smaller here than its row (36), and
    // KeyCount uses one size for both.
    GameObject* owned = ui::Widget(panel, "PanelTotalKey", {0, -36}, {200, 36});
    ui::Picture(owned, "IconKey", {-30, 0}, {30, 30}, IconArt::Key(), ui::kInk);
    page.textTotalKeySave = ui::Label(owned, "Text", {36, 0}, {110, 36}, 24, ui::kInk,
                                      engine::TextAnchor::MiddleLeft);
    // At x -88 and 88 with a width of 150, the two buttons span -163 to -13 and 13 to 163, which
    // leaves a gap of 26 between them.
    buy->textButApply = TextButton(panel, "ButtonApply", {-88, -108}, kRevive,
                                   "MessageBuyKeys.ButtonApply",
                                   ui::On(*buy, &game::MessageBuyKeys::ButtonApply));
    buy->textButCancel = TextButton(panel, "ButtonCancel", {88, -108},
                                    Color(0.9f, 0.3f, 0.35f, 1), "MessageBuyKeys.ButtonCancel",
                                    ui::On(*buy, &game::MessageBuyKeys::ButtonCancel));
    return dialog;
}

void DrawCrackGlass(game::PageMainGame& page) {
    // With no crack panel on the page this does nothing. It doesn't look for an earlier glass, so
    // a second call would stack another one on top.
    GameObject* crack = page.panelCrackGlass.get();
    if (!crack)
        return;
    GameObject* glass = ui::Fill(crack, "CrackGlass");
    auto* image = glass->AddComponent<engine::Image>();
    image->SetSprite(CrackGlassArt());
    // The glass fills its panel, so it must let presses through to the HUD.
    image->raycastTarget = false;
}

}  // namespace content
