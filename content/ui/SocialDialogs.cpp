/*
 * Builds five dialogs and connects each to the component that runs it. The invite and share
 * dialogs go on the caller's canvas and are stored in PageMainGame; the login, friend picker and
 * share card dialogs go on a canvas of their own and are stored in FacebookController, which is
 * reused when one exists. The builders follow one pattern: ui::Dialog gives an outer box and an
 * inner panel, the component goes on the box, the widgets go on the panel, and the box is
 * returned. The component is added before the buttons, since their handlers are bound to it.
 */
#include "content/ui/SocialDialogs.h"

#include <functional>
#include <string>

#include "content/ui/IconArt.h"
#include "content/ui/MainPage.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/online/PageAchievement.h"
#include "game/online/social/FacebookController.h"
#include "game/online/social/MessageFriendPicker.h"
#include "game/online/social/MessageInviteFB.h"
#include "game/online/social/MessageLoginFB.h"
#include "game/online/social/MessageShareCard.h"
#include "game/online/social/MessageShareFB.h"
#include "game/state/Modules.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/ButtonBackKey.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kNetworkBlue(0.23f, 0.35f, 0.6f, 1);
const Color kSendGreen(0.2f, 0.72f, 0.4f, 1);
const Color kCloseRed(0.9f, 0.3f, 0.35f, 1);
const Color kCardWhite(0.96f, 0.97f, 1, 1);
const Color kCardInk(0.12f, 0.14f, 0.2f, 1);

// A wide button with a label; returns the label.
engine::Text* WideButton(GameObject* parent, const char* name, Vector2 at, Vector2 size,
                         const Color& ground, std::function<void()> onClick,
                         const std::string& operation) {
    GameObject* o = ui::Widget(parent, name, at, size);
    o->AddComponent<engine::Image>()->SetColor(ground);
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    button->operation = operation;
    // Just the label goes back to the caller; whoever needs the button's object finds it by name
    // under the parent, as LoginDialog does.
    return ui::Label(o, "Text", {0, 0}, size, 24, ui::kInk);
}

// The operation name is set afterwards, on the button that MakeRoundButton returns. ButtonBackKey
// goes on that same button's object, so each dialog closed through this helper has one.
void CloseCross(GameObject* panel, Vector2 at, std::function<void()> onClick,
                const std::string& operation) {
    ui::RoundButton close = ui::MakeRoundButton(panel, "ButtonClose", at, 48, IconArt::Close(),
                                                kCloseRed, std::move(onClick));
    close.button->operation = operation;
    close.object->AddComponent<game::ButtonBackKey>();
}

// A ui::Label with wrapping turned on, for sentences that may need more than one line.
engine::Text* Note(GameObject* panel, const char* name, Vector2 at, Vector2 size, int fontSize,
                   const Color& color = ui::kInk) {
    engine::Text* text = ui::Label(panel, name, at, size, fontSize, color);
    text->SetWrap(true);
    return text;
}

// A band of three friends' faces: the invite's art.
void FriendsArt(GameObject* panel, float y) {
    const Color faces[] = {{0.95f, 0.7f, 0.3f, 1}, {0.45f, 0.8f, 0.95f, 1}, {0.9f, 0.5f, 0.7f, 1}};
    for (int i = 0; i < 3; ++i) {
        // x runs -80, 0, 80, so the 72-wide rings stand 8 apart, and a 58-wide face leaves 7 of
        // its ring showing on each side.
        const float x = -80.0f + 80.0f * static_cast<float>(i);
        ui::Picture(panel, "Ring", {x, y}, {72, 72}, IconArt::Disc(), kNetworkBlue);
        ui::Picture(panel, "Face", {x, y}, {58, 58}, IconArt::Avatar(), faces[i]);
    }
    ui::Picture(panel, "Coin", {120, y + 26}, {40, 40}, IconArt::Coin(), ui::kGold);
}

// Places are measured from the panel's centre, so a 400 by 400 dialog reaches from -200 to 200
// each way. The close button, 48 across at {170, 170}, ends at 194, just inside the corner.
GameObject* InviteDialog(GameObject& canvas) {
    GameObject* panel = nullptr;
    GameObject* box = ui::Dialog(&canvas, "MessageInviteFB", {400, 400}, &panel);
    auto* invite = box->AddComponent<game::MessageInviteFB>();
    invite->textTitle = ui::Label(panel, "TextTitle", {0, 160}, {330, 50}, 30, ui::kGold);
    FriendsArt(panel, 80);
    invite->textNote = Note(panel, "TextNote", {0, -30}, {360, 110}, 18);
    invite->textButton = WideButton(panel, "ButtonInvite", {0, -140}, {240, 60}, kNetworkBlue,
                                    ui::On(*invite, &game::MessageInviteFB::ButtonInviteClick),
                                    "MessageInviteFB.ButtonInviteClick");
    CloseCross(panel, {170, 170}, ui::On(*invite, &game::MessageInviteFB::ButtonCloseClick),
               "MessageInviteFB.ButtonCloseClick");
    return box;
}

// Title, note, button and cross stand exactly where InviteDialog has them; a layout change in one
// has to be repeated in the other to keep the pair alike.
GameObject* ShareDialog(GameObject& canvas) {
    GameObject* panel = nullptr;
    GameObject* box = ui::Dialog(&canvas, "MessageShareFB", {400, 400}, &panel);
    auto* share = box->AddComponent<game::MessageShareFB>();
    share->textTitle = ui::Label(panel, "TextTitle", {0, 160}, {330, 50}, 30, ui::kGold);
    ui::Picture(panel, "Ring", {0, 80}, {96, 96}, IconArt::Disc(), kNetworkBlue);
    ui::Picture(panel, "Hero", {0, 80}, {70, 70}, IconArt::Hero(), ui::kGold);
    ui::Picture(panel, "Share", {60, 110}, {40, 40}, IconArt::Share(), ui::kInk);
    share->textNote = Note(panel, "TextNote", {0, -30}, {360, 110}, 18);
    share->textButton = WideButton(panel, "ButtonShare", {0, -140}, {240, 60}, kNetworkBlue,
                                   ui::On(*share, &game::MessageShareFB::ButtonShareClick),
                                   "MessageShareFB.ButtonShareClick");
    CloseCross(panel, {170, 170}, ui::On(*share, &game::MessageShareFB::ButtonCloseClick),
               "MessageShareFB.ButtonCloseClick");
    return box;
}

// The component is given the code plate and the open button as objects besides their texts, so it
// can treat either as a whole. Each piece has a fixed slot, such as -20 to 70 for the plate and
// -90 to -30 for the status, so hiding one would not move the others.
GameObject* LoginDialog(GameObject& canvas) {
    GameObject* panel = nullptr;
    GameObject* box = ui::Dialog(&canvas, "MessageLoginFB", {420, 440}, &panel);
    auto* login = box->AddComponent<game::MessageLoginFB>();
    login->textTitle = ui::Label(panel, "TextTitle", {0, 180}, {340, 50}, 30, ui::kGold);
    login->textNote = Note(panel, "TextNote", {0, 110}, {370, 70}, 18);
    GameObject* plate = ui::Widget(panel, "CodePlate", {0, 25}, {340, 90});
    plate->AddComponent<engine::Image>()->SetColor(kCardWhite);
    login->textCode = ui::Label(plate, "TextCode", {0, 0}, {330, 86}, 52, kCardInk);
    login->textStatus = Note(panel, "TextStatus", {0, -60}, {370, 60}, 17);
    login->textButton = WideButton(panel, "ButtonOpen", {0, -150}, {260, 60}, kNetworkBlue,
                                   ui::On(*login, &game::MessageLoginFB::ButtonOpenClick),
                                   "MessageLoginFB.ButtonOpenClick");
    // WideButton returned the label, so the object is looked up by the name given to it just
    // above; the two strings must match.
    login->buttonOpen = game::Modules::GetChildObject(panel, "ButtonOpen");
    login->codePlate = plate;
    CloseCross(panel, {180, 190}, ui::On(*login, &game::MessageLoginFB::ButtonCloseClick),
               "MessageLoginFB.ButtonCloseClick");
    return box;
}

// One friend in the picker: a band to tap, the name and a tick shown when picked.
engine::Prefab FriendRow() {
    // This is a recipe and not a row: the function inside builds its widgets on whatever object it
    // is given. It captures nothing, so it can run long after FriendRow has returned.
    return {"FriendRow", [](GameObject& row) {
                auto* rect = row.AddComponent<engine::RectTransform>();
                rect->Place({0.5f, 1}, {0, 0}, {340, 46});
                // Anchor and pivot are both on the top edge, so a row's y tells how far its top
                // lies from the top of its parent.
                rect->SetPivot({0.5f, 1});
                row.AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.12f));
                // The operation name is set here but no listener is, as the recipe receives only
                // the row's object and cannot tell which friend it will show.
                row.AddComponent<engine::Button>()->operation = "MessageFriendPicker.Toggle";
                ui::Picture(&row, "Avatar", {-145, 0}, {36, 36}, IconArt::Avatar(), ui::kInk);
                ui::Label(&row, "Name", {0, 0}, {220, 40}, 19, ui::kInk,
                          engine::TextAnchor::MiddleLeft);
                GameObject* box = ui::Widget(&row, "Box", {145, 0}, {32, 32});
                box->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.85f));
                GameObject* check = ui::Widget(box, "Check", {0, 0}, {26, 26});
                check->AddComponent<engine::Image>()->SetColor(kSendGreen);
                // A new row starts unpicked. The 26-wide tick leaves 3 of its 32-wide box showing
                // on each side.
                check->SetActive(false);
            }};
}

GameObject* FriendPicker(GameObject& canvas) {
    GameObject* panel = nullptr;
    GameObject* box = ui::Dialog(&canvas, "MessageFriendPicker", {420, 560}, &panel);
    auto* picker = box->AddComponent<game::MessageFriendPicker>();
    picker->textTitle = Note(panel, "TextTitle", {0, 240}, {340, 56}, 22, ui::kGold);
    picker->textNote = Note(panel, "TextNote", {0, 190}, {370, 40}, 17);
    GameObject* view = ui::Widget(panel, "ListFriends", {0, -10}, {360, 340});
    view->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.25f));
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // The height starts at 0 because there are no rows yet. Anchored and pivoted at the top, the
    // content grows downwards when it is made taller.
    GameObject* content = ui::Widget(view, "Content", {0, 0}, {360, 0}, {0.5f, 1});
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    contentRect->SetPivot({0.5f, 1});
    // Written after the pivot has moved, so {0, 0} puts the content's top edge on the window's top
    // edge.
    contentRect->SetAnchoredPosition({0, 0});
    // Clips the rows to the 360 by 340 window; without it a long list would be drawn over the
    // texts above and the send button below.
    view->AddComponent<engine::RectMask2D>();
    scroll->SetContent(contentRect);
    picker->content = content;
    // The picker gets the recipe and the parent for its rows; no row is made at this point.
    picker->rowFriend = FriendRow();
    picker->textButton = WideButton(panel, "ButtonSend", {0, -230}, {220, 58}, kSendGreen,
                                    ui::On(*picker, &game::MessageFriendPicker::ButtonSendClick),
                                    "MessageFriendPicker.ButtonSendClick");
    CloseCross(panel, {180, 250}, ui::On(*picker, &game::MessageFriendPicker::ButtonCloseClick),
               "MessageFriendPicker.ButtonCloseClick");
    return box;
}

// The texts belong to the white sheet and are placed from its centre, while the post button
// belongs to the panel. The sheet spans -110 to 190 in the panel and the button's top is at -170 +
// 29 = -141, which leaves 31 between them.
GameObject* ShareCard(GameObject& canvas) {
    GameObject* panel = nullptr;
    GameObject* box = ui::Dialog(&canvas, "MessageShareCard", {420, 460}, &panel);
    auto* card = box->AddComponent<game::MessageShareCard>();
    GameObject* sheet = ui::Widget(panel, "Card", {0, 40}, {370, 300});
    sheet->AddComponent<engine::Image>()->SetColor(kCardWhite);
    // The banner's top is at 85 + 65 = 150, exactly the top edge of the 300-high sheet, and it is
    // as wide as the sheet.
    GameObject* banner = ui::Widget(sheet, "Banner", {0, 85}, {370, 130});
    banner->AddComponent<engine::Image>()->SetColor(kNetworkBlue);
    ui::Picture(banner, "Hero", {-120, 0}, {90, 90}, IconArt::Hero(), ui::kGold);
    ui::Picture(banner, "Trophy", {120, 0}, {70, 70}, IconArt::Trophy(), ui::kGold);
    // Below the banner, which ends at 20, the three texts are stacked without overlapping: title
    // from 12 to -28, description from -30 to -110, link from -113 to -143.
    card->textTitle = ui::Label(sheet, "TextTitle", {0, -8}, {340, 40}, 24, kCardInk);
    card->textDescription = Note(sheet, "TextDescription", {0, -70}, {340, 80}, 16, kCardInk);
    card->textLink = ui::Label(sheet, "TextLink", {0, -128}, {340, 30}, 13,
                               Color(0.3f, 0.4f, 0.6f, 1));
    card->textButton = WideButton(panel, "ButtonPost", {0, -170}, {220, 58}, kNetworkBlue,
                                  ui::On(*card, &game::MessageShareCard::ButtonPostClick),
                                  "MessageShareCard.ButtonPostClick");
    CloseCross(panel, {180, 200}, ui::On(*card, &game::MessageShareCard::ButtonCloseClick),
               "MessageShareCard.ButtonCloseClick");
    return box;
}

}  // namespace

void BuildSocialDialogs(engine::Scene& scene, GameObject& canvas, game::PageMainGame& page) {
    page.inviteFBBox = InviteDialog(canvas);
    page.shareFBBox = ShareDialog(canvas);
    // A page without its menu still gets both dialogs; just the step for the menu's invite button
    // is skipped.
    if (page.containUIMenu)
        EnableMenuButton(*page.containUIMenu, "ButtonInvite", "PageMainGame.ButtonInviteFacebook");

    // The network's own dialogs come over the game's.
    GameObject* network = scene.CreateGameObject("CanvasSocial");
    network->AddComponent<engine::Canvas>()->sortingOrder = 12;
    // Gives the canvas object a rect, which the three dialogs made under it below are laid out in.
    network->AddComponent<engine::RectTransform>();

    // The controller outlives scene loads; a later load gives it the new scene's dialogs.
    game::FacebookController* controller = game::FacebookController::Instance();
    // Null means that no controller exists yet. Creating one without this test would put a second
    // beside the one that survived the last load.
    if (!controller)
        controller = scene.CreateGameObject("FacebookController")
                         ->AddComponent<game::FacebookController>();
    controller->loginBox = LoginDialog(*network);
    controller->friendPickerBox = FriendPicker(*network);
    controller->shareCardBox = ShareCard(*network);
    GameObject* board = page.containAchievement.get();
    GameObject* camera = board ? game::Modules::GetChildObject(board, "MainCamera") : nullptr;
    // The board, its camera or the component on it may be absent. The two list fields are then
    // left as they were, while the three dialogs set above stay in place.
    if (auto* achievement = camera ? camera->GetComponent<game::PageAchievement>() : nullptr) {
        controller->panelListFriend = achievement->listTempFriend;
        controller->panelListRow = achievement->listTempRow;
    }
}

}  // namespace content
