/*
 * Builds the two daily-offer dialogs and fills two panels of the run HUD. For a dialog, Controlled
 * makes the box and a separate controller object, Frame adds the widgets both dialogs share and
 * writes pointers to them into the controller, and the builder then adds its own content and hands
 * box and controller to the page. The controllers therefore receive finished widgets and look
 * nothing up by name here. BuildMissionPanels works the other way round: it dresses panels the
 * page already holds and skips one that is null.
 */
#include "content/ui/MissionDialogs.h"

#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ChallengeController.h"
#include "game/progression/MissionsController.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/ButtonBackKey.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

// kApply and kCancel also go to the controllers as colorApply and colorCancel, so a change here
// reaches more than the widgets below. kCancel is the close button's colour as well.
const Color kApply{0.16f, 0.62f, 0.3f, 1};
const Color kCancel{0.86f, 0.27f, 0.24f, 1};
const Color kWell{0.05f, 0.07f, 0.16f, 0.8f};
const Color kNote{0.82f, 0.86f, 0.95f, 1};
const Color kLetterGround{0.93f, 0.95f, 1, 0.85f};
// The offsets in Frame are fitted to this size by hand. Measured from the middle, the panel
// reaches 230 down, and the button at -186 with a height of 56 ends at -214.
constexpr Vector2 kPanel{420, 460};

// Title, subtitle, note, no-content label, the Apply/Cancel button and the close button: the
// parts both dialogs share. Returns the content group, shown once an offer arrives.
GameObject* Frame(GameObject& dialog, GameObject& panel, game::DailyOfferDialog& controller) {
    controller.messageBox = &dialog;
    controller.colorApply = kApply;
    controller.colorCancel = kCancel;
    controller.textTitle = ui::Label(&panel, "TextTitle", {0, 192}, {340, 48}, 32, ui::kGold);
    controller.textInfo = ui::Label(&panel, "TextInfo", {0, 146}, {380, 36}, 19, ui::kInk);
    GameObject* content = ui::Widget(&panel, "ParentContent", {0, 40}, {380, 160});
    content->AddComponent<engine::Image>()->SetColor(kWell);
    content->SetActive(false);
    controller.parentContent = content;
    // Shares its centre {0, 40} with the content group, so the two would overlap if both were
    // active; the group starts inactive.
    controller.textNoContent =
        ui::Label(&panel, "TextNoContent", {0, 40}, {360, 60}, 28, ui::kGold);
    engine::Text* note = ui::Label(&panel, "TextNote", {0, -95}, {380, 80}, 16, kNote);
    note->SetWrap(true);
    controller.textNote = note;

    GameObject* button = ui::Widget(&panel, "ButtonApplyCancel", {0, -186}, {210, 56});
    auto* ground = button->AddComponent<engine::Image>();
    ground->SetColor(kApply);
    controller.imageButApplyCancel = ground;
    button->AddComponent<engine::Button>()->onClick.AddListener(
        ui::On(controller, &game::DailyOfferDialog::ButtonApplyCancelClick));
    controller.textApplyCancel = ui::Label(button, "Text", {0, 0}, {210, 56}, 24, ui::kInk);

    // The back-key component goes on the close button, not on Apply/Cancel.
    ui::MakeRoundButton(&panel, "ButtonClose", {176, 200}, 44, IconArt::Close(), kCancel,
                        ui::On(controller, &game::DailyOfferDialog::ButtonCloseClick))
        .object->AddComponent<game::ButtonBackKey>();
    return content;
}

// Fills both pointer references and returns the component it creates. The holder is a child of the
// canvas, beside the dialog and not inside it, so hiding the dialog leaves the controller active.
// The name is a prefix: "MissionsController" gives a holder called "MissionsControllerController".
template <class Controller>
Controller& Controlled(GameObject& canvas, const char* name, GameObject*& dialog, GameObject*& panel) {
    dialog = ui::Dialog(&canvas, name, kPanel, &panel);
    GameObject* holder = canvas.scene().CreateGameObject(std::string(name) + "Controller", &canvas);
    return *holder->AddComponent<Controller>();
}

void BuildMissions(GameObject& canvas, game::PageMainGame& page) {
    GameObject* dialog = nullptr;
    GameObject* panel = nullptr;
    auto& missions = Controlled<game::MissionsController>(canvas, "MissionsController", dialog, panel);
    GameObject* content = Frame(*dialog, *panel, missions);
    // Two columns at x -100 and 100 with the arrow between them at 0. The 140-wide labels reach
    // 170 to either side, inside the content group's half width of 190. Both icons start without
    // art; only the arrow is fixed.
    missions.iconRequire = ui::Picture(content, "IconRequire", {-100, 18}, {84, 84}, {});
    missions.numRequire = ui::Label(content, "NumRequire", {-100, -52}, {140, 40}, 28, ui::kInk);
    ui::Picture(content, "Arrow", {0, 18}, {44, 44}, IconArt::Arrow(2), ui::kGold);
    missions.iconResult = ui::Picture(content, "IconResult", {100, 18}, {84, 84}, {});
    missions.numResult = ui::Label(content, "NumResult", {100, -52}, {140, 40}, 28, ui::kGold);
    page.missionsBox = dialog;
    page.missionsController = &missions;
}

void BuildChallenge(GameObject& canvas, game::PageMainGame& page) {
    GameObject* dialog = nullptr;
    GameObject* panel = nullptr;
    auto& challenge =
        Controlled<game::ChallengeController>(canvas, "ChallengeController", dialog, panel);
    GameObject* content = Frame(*dialog, *panel, challenge);
    challenge.textValueText =
        ui::Label(content, "TextValueText", {0, 0}, {360, 110}, 56, ui::kGold);
    page.challengeBox = dialog;
    page.challengeController = &challenge;
}

// Passes null through, so callers can hand on a panel that may not exist.
GameObject* Part(GameObject* panel, const char* name) {
    return panel ? ui::Fill(panel, name) : nullptr;
}

}  // namespace

void BuildMissionDialogs(GameObject& canvas, game::PageMainGame& page) {
    BuildMissions(canvas, page);
    BuildChallenge(canvas, page);
}

void BuildMissionPanels(game::PageMainGame& page) {
    if (GameObject* missions = page.panelMissions.get()) {
        ui::Picture(missions, "IconMissions", {-40, 0}, {44, 44}, {});
        // Two nested objects carry the same name: the outer one sets the place, the inner one
        // holds the text.
        GameObject* outer = ui::Widget(missions, "TextMissions", {30, 0}, {100, 44});
        ui::Label(outer, "TextMissions", {0, 0}, {100, 44}, 28, ui::kInk, TextAnchor::MiddleLeft);
    }
    // The letters still needed are dark blue, so the word sits on a light ground.
    if (GameObject* challenge = page.panelChallenge.get()) {
        // A panel without an Image keeps its look; the letter template below is added either way.
        if (auto* ground = challenge->GetComponent<engine::Image>())
            ground->SetColor(kLetterGround);
        ui::Label(Part(challenge, "Content"), "Text", {0, 0}, {34, 48}, 36, ui::kInk);
    }
}

}  // namespace content
