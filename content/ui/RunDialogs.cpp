/*
 * Builds, in code, the dialogs and banners that appear around a run, and hangs them on the page so
 * that game code can show them. Pausing takes two dialogs: the pause box itself and a separate
 * countdown, which is built first because the pause component keeps a reference to it together
 * with the prefab of the animated number. The bonus box splits its parts: the page holds the
 * texts, while its own component handles the close press. The two banners share one base and one
 * timeline, and differ in state name, height and lines of text.
 */
#include "content/ui/RunDialogs.h"

#include <memory>

#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/DeactiveMessageBox.h"
#include "game/ui/MessageBonusFirst.h"
#include "game/ui/MessagePauseGame.h"
#include "game/ui/PlayAudioOnEnable.h"
#include "game/ui/MessageTimeCount.h"
#include "game/ui/PageMainGame.h"
#include "game/state/Gradient.h"
#include "game/state/Modules.h"
#include "game/ui/UpdateCountTime.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using game::MessagePauseGame;

const Color kResume{0.2f, 0.75f, 0.35f, 1};
const Color kHome{0.16f, 0.55f, 0.95f, 1};
const Color kShare{0.85f, 0.35f, 0.6f, 1};

// One countdown step: the number pops in, settles, and at the end of the second asks for the
// next number. On unscaled time, as the run stands still meanwhile.
engine::ControllerRef CountStep() {
    // Built on the first call and then shared by the numbers, whose animators all get this one
    // controller; a change to the clip therefore reaches each of them.
    static const engine::ControllerRef controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("CountStep");
        // The scale falls from 1.8 to 0.9 in the first 0.2 s, below full size, and comes back to 1
        // at 0.3 s; that small overshoot gives the pop.
        clip->Scale("").Key(0, engine::Vector3(1.8f)).Key(0.2f, engine::Vector3(0.9f))
            .Key(0.3f, engine::Vector3(1));
        // Opaque from 0.15 s to 0.85 s, then down to 0.3 rather than 0, so the old number is still
        // faintly there when the next one is asked for.
        clip->Property("", "alpha").Key(0, 0.0f).Key(0.15f, 1.0f).Key(0.85f, 1.0f).Key(1.0f, 0.3f);
        // The event sits exactly on the clip's length, so the two values must change together to
        // keep one number per second. The handler is named by a string, which the compiler can't
        // check.
        clip->AddEvent(1.0f, "UpdateValueCount");
        clip->SetLength(1.0f);
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Count", clip, 1, true);
        return engine::ControllerRef(c);
    }();
    return controller;
}

// The builder captures nothing, so the prefab stays valid after this function has returned. No
// digit is set here: the number starts as a blank, styled text.
engine::Prefab CountNumberPrefab() {
    return {"EffectCount", [](GameObject& root) {
                root.AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0},
                                                                  {160, 130});
                auto* text = root.AddComponent<engine::Text>();
                text->SetFontSize(110);
                text->SetColor(ui::kGold);
                // The number lies over the middle of the screen and must not take presses.
                text->raycastTarget = false;
                root.AddComponent<game::UpdateCountTime>();
                auto* animator = root.AddComponent<engine::Animator>();
                animator->updateMode = engine::AnimatorUpdateMode::unscaledTime;
                animator->SetController(CountStep());
            }};
}

// Two lines where a language needs them.
engine::Text* Caption(GameObject* panel, const char* name, float x) {
    // The two captions, at x -128 and 128, span -203 to -53 and 53 to 203. That keeps them inside
    // the 420-wide panel (-210 to 210) and leaves the middle clear below the resume button.
    engine::Text* caption = ui::Label(panel, name, {x, -84}, {150, 50}, 18, ui::kInk);
    caption->SetWrap(true);
    return caption;
}

GameObject* BuildCountDialog(GameObject& canvas) {
    GameObject* panel = nullptr;
    // The call returns the dialog's root and hands back the inner panel through the last argument;
    // components go on the root, visible parts on the panel.
    GameObject* dialog = ui::Dialog(&canvas, "MessageTimeCount", {360, 240}, &panel);
    auto* count = dialog->AddComponent<game::MessageTimeCount>();
    count->textStartIn = ui::Label(panel, "TextStartIn", {0, 80}, {340, 50}, 28, ui::kInk);
    // The number is placed from the dialog's centre; the panel sits there too.
    return dialog;
}

}  // namespace

void BuildPauseDialogs(GameObject& canvas, game::PageMainGame& page) {
    // Must come before the pause dialog, which takes this object as its resume countdown. The page
    // gets the same object, so both refer to one countdown.
    GameObject* countDialog = BuildCountDialog(canvas);
    page.mesCountTime = countDialog;

    GameObject* panel = nullptr;
    GameObject* dialog = ui::Dialog(&canvas, "MessagePauseGame", {420, 300}, &panel);
    auto* pause = dialog->AddComponent<MessagePauseGame>();
    pause->countTimeResume = countDialog;
    pause->effectCount = CountNumberPrefab();
    pause->textSetting = ui::Label(panel, "TextTitle", {0, 108}, {380, 52}, 34, ui::kGold);
    // The press runs the bound method, while `operation` repeats its name as plain text. Nothing
    // ties the two together, so a renamed method needs both edited.
    ui::MakeRoundButton(panel, "ButtonHome", {-128, 0}, 84, IconArt::List(), kHome,
                        ui::On(*pause, &MessagePauseGame::ButtonHomeClick))
        .button->operation = "MessagePauseGame.ButtonHomeClick";
    ui::MakeRoundButton(panel, "ButtonResume", {0, 4}, 104, IconArt::Arrow(2), kResume,
                        ui::On(*pause, &MessagePauseGame::ButtonCloseClick))
        .button->operation = "MessagePauseGame.ButtonCloseClick";
    ui::RoundButton share =
        ui::MakeRoundButton(panel, "ButtonShareVideo", {128, 0}, 84, IconArt::Video(), kShare,
                            {}, false);  // no recording to share yet
    pause->butShareVideo = share.object;
    pause->textGoHome = Caption(panel, "TextGoHome", -128);
    pause->textButUpVideo = Caption(panel, "TextButUpVideo", 128);
    // The caption greys with its button.
    if (auto* status = share.object->GetComponent<game::ButtonStatus>()) {
        status->myText = pause->textButUpVideo;
        status->Disable();
    }
    page.mesPauseGame = dialog;
}

void BuildBonusFirstDialog(GameObject& canvas, game::PageMainGame& page) {
    GameObject* panel = nullptr;
    GameObject* dialog = ui::Dialog(&canvas, "MessageBonusFirst", {420, 400}, &panel);
    auto* bonus = dialog->AddComponent<game::MessageBonusFirst>();
    // The labels of this box go to the page, not to MessageBonusFirst, so whoever fills in the
    // texts works through the page.
    page.textTitleBonusFirst = ui::Label(panel, "TextTitle", {0, 158}, {380, 56}, 36, ui::kGold);
    ui::Picture(panel, "IconCoin", {-70, 70}, {76, 76}, IconArt::Coin());
    ui::Picture(panel, "IconBoard", {70, 70}, {96, 96}, IconArt::Board());
    page.textContentBonusFirst =
        ui::Label(panel, "TextContent", {0, -40}, {370, 120}, 22, ui::kInk);
    page.textContentBonusFirst->SetWrap(true);
    GameObject* ok = ui::Widget(panel, "ButtonCloseBox", {0, -150}, {200, 60});
    ok->AddComponent<engine::Image>()->SetColor(kResume);
    auto* close = ok->AddComponent<engine::Button>();
    close->onClick.AddListener(ui::On(*bonus, &game::MessageBonusFirst::ButtonCloseBox));
    close->operation = "MessageBonusFirst.ButtonCloseBox";
    page.textButtonBonusFirst = ui::Label(ok, "TextButton", {0, 0}, {200, 60}, 26, ui::kInk);
    page.bonusFirstBox = dialog;
}

namespace {

// Zooms in past full size, settles, holds, then grows away and hides the banner.
engine::ControllerRef BannerRun(const char* state) {
    // `state` names both the clip and the controller's state. Unlike CountStep, a new controller
    // is made per call, since the two banners use different names.
    auto clip = std::make_shared<engine::AnimationClip>(state);
    clip->Scale("")
        .Key(0, engine::Vector3(0.2f))
        .Key(0.25f, engine::Vector3(1.15f))
        .Key(0.4f, engine::Vector3(1))
        .Key(2.0f, engine::Vector3(1))
        .Key(2.4f, engine::Vector3(1.5f));
    // Full opacity ends at 2.0 s, the moment the scale starts to grow from 1 to 1.5, so the banner
    // fades while it grows.
    clip->Property("", "alpha").Key(0, 0.0f).Key(0.2f, 1.0f).Key(2.0f, 1.0f).Key(2.4f, 0.0f);
    // Fires on the last key, where alpha has reached 0, so hiding the object causes no visible
    // cut. Lengthening the run means moving this time too.
    clip->AddEvent(2.4f, "DeactiveBox");
    // "Done" carries no clip: it is a resting state for after the run.
    auto c = std::make_shared<engine::AnimatorController>();
    // Showing the banner starts it over from its first state: the zoom itself.
    c->AddState(state, clip).AddState("Done", nullptr).AddTransition(state, "Done");
    return c;
}

// A banner line with a gradient from its colour at the bottom to white at the top.
engine::Text* GradientLine(GameObject* parent, const char* name, Vector2 at, Vector2 size,
                           int fontSize) {
    engine::Text* text = ui::Label(parent, name, at, size, fontSize, ui::kInk);
    auto* gradient = text->gameObject().AddComponent<game::Gradient>();
    gradient->StartColor = Color(1, 1, 0.9f, 1);
    gradient->Offset = 0.1f;
    return text;
}

GameObject* BannerBase(GameObject& hud, const char* name, const char* state, float height) {
    GameObject* banner = ui::Widget(&hud, name, {0, 150}, {480, height});
    // Made before "Texts", so the dark band is drawn behind the lines.
    ui::Picture(banner, "Background", {0, 0}, {480, height}, engine::Sprite{},
            Color(0.05f, 0.07f, 0.16f, 0.55f));
    ui::Widget(banner, "Texts", {0, 0}, {480, height});
    banner->AddComponent<game::DeactiveMessageBox>();
    banner->AddComponent<game::PlayAudioOnEnable>();
    banner->AddComponent<engine::Animator>()->SetController(BannerRun(state));
    // Hidden only after the parts and components are in place. Showing the object again is what
    // enables PlayAudioOnEnable and restarts the run.
    banner->SetActive(false);
    return banner;
}

}  // namespace

void BuildBanners(GameObject& hud, game::PageMainGame& page) {
    GameObject* bonus = BannerBase(hud, "PanelTextEffectBonus", "TextEffectBonusRoadRun", 130);
    // Looks the holder up by the name BannerBase gave it; the two strings must match.
    GameObject* bonusTexts = game::Modules::GetChildObject(bonus, "Texts");
    // The upper line covers y -2 to 58 and the lower one -58 to -2, so they meet without
    // overlapping inside the 130-high band (-65 to 65). The returned texts are dropped and the
    // page keeps just the banner, so the lines are reached through its children.
    GradientLine(bonusTexts, "TextUp", {0, 28}, {470, 60}, 48);
    GradientLine(bonusTexts, "TextDown", {0, -30}, {470, 56}, 44);
    page.panelTextEffectBonus = bonus;

    GameObject* result = BannerBase(hud, "PanelTextEffectWinLose", "TextEffectWinLoseRun", 170);
    GameObject* resultTexts = game::Modules::GetChildObject(result, "Texts");
    // Three lines need the taller band: title 11 to 77, bonus title -36 to 0, bonus line -74 to
    // -38, within -85 to 85.
    GradientLine(resultTexts, "TextTitle", {0, 44}, {470, 66}, 44);
    ui::Label(resultTexts, "TextBonusTitle", {0, -18}, {470, 36}, 24, ui::kInk);
    ui::Label(resultTexts, "TextBonusLine", {0, -56}, {470, 36}, 26, ui::kGold);
    page.panelTextEffectWinLose = result;
}

}  // namespace content
