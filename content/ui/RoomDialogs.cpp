/*
 * Builds two dialogs, a browser for finding or creating rooms and a lobby for the room itself, and
 * stores them in the page. In both, the component is added to the box before the widgets, because
 * its fields receive them and the buttons call its methods. The browser keeps a reference to the
 * lobby's box, so the lobby has to be built first.
 */
#include "content/ui/RoomDialogs.h"

#include <string>

#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/online/ButtonRoom.h"
#include "game/online/MessageNetwork.h"
#include "game/online/MessageRoom.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/ButtonBackKey.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kField{1, 1, 1, 0.15f};
const Color kHint{1, 1, 1, 0.45f};
const Color kGreen{0.2f, 0.7f, 0.3f, 1};
const Color kBlue{0.2f, 0.5f, 0.95f, 1};
const Color kRed{0.85f, 0.25f, 0.25f, 1};

engine::InputField* Input(GameObject* parent, const char* name, Vector2 at, const char* hint,
                          int limit) {
    // The typed text and the hint share one area, 290 by 36, which leaves 5 free at each side of
    // the 300 by 40 box. The hint is fainter and smaller than the text.
    GameObject* box = ui::Widget(parent, name, at, {300, 40});
    box->AddComponent<engine::Image>()->SetColor(kField);
    auto* field = box->AddComponent<engine::InputField>();
    field->characterLimit = limit;
    field->SetTextComponent(ui::Label(box, "Text", {0, 0}, {290, 36}, 20, ui::kInk,
                                      engine::TextAnchor::MiddleLeft));
    engine::Text* placeholder = ui::Label(box, "Placeholder", {0, 0}, {290, 36}, 18, kHint,
                                          engine::TextAnchor::MiddleLeft);
    placeholder->SetText(hint);
    field->SetPlaceholder(placeholder);
    return field;
}

// A flat button with a caption.
engine::Button* TextButton(GameObject* parent, const char* name, Vector2 at, Vector2 size,
                           const char* caption, const Color& ground, std::function<void()> onClick) {
    GameObject* object = ui::Widget(parent, name, at, size);
    object->AddComponent<engine::Image>()->SetColor(ground);
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    // The caption is kept 4 in from the sides and 2 from the top and bottom: a 170 by 44 button
    // gives it 162 by 40.
    ui::Label(object, "Text", {0, 0}, {size.x - 8, size.y - 4}, 18)->SetText(caption);
    return button;
}

engine::Prefab RoomRow() {
    return engine::Prefab{"Row", [](GameObject& row) {
                              ui::Widget(&row, "Ground", {0, 0}, {340, 40})
                                  ->AddComponent<engine::Image>()
                                  ->SetColor(kField);
                              // The name spans x = -160 to 80 and the member count 95 to 165, both
                              // inside the ground's -170 to 170.
                              ui::Label(&row, "Name", {-40, 0}, {240, 36}, 18, ui::kInk,
                                        engine::TextAnchor::MiddleLeft);
                              ui::Label(&row, "Member", {130, 0}, {70, 36}, 18, ui::kGold);
                              // Added before the button, because the click listener is bound to
                              // this component.
                              auto* join = row.AddComponent<game::ButtonRoom>();
                              // The row's own image is fully transparent; the visible ground is
                              // the child made above.
                              row.AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
                              row.AddComponent<engine::Button>()->onClick.AddListener(
                                  ui::On(*join, &game::ButtonRoom::ClickButton));
                          }};
}

GameObject* Browser(GameObject& dialogs, GameObject* lobby) {
    GameObject* box = ui::Dialog(&dialogs, "MessageNetwork", {420, 620});
    auto* browser = box->AddComponent<game::MessageNetwork>();
    browser->roomBox = lobby;
    ui::Label(box, "TextTitle", {0, 280}, {380, 44}, 28, ui::kGold)->SetText("ROOMS");
    // The field holds the label's object and not its text, so the text is fetched back from it to
    // set the words.
    browser->loadingTextA = &ui::Label(box, "LoadingText", {0, 0}, {380, 40}, 22)->gameObject();
    browser->loadingTextA->GetComponent<engine::Text>()->SetText("Connecting...");
    GameObject* content = ui::Widget(box, "ContentFull", {0, 0}, {420, 620});
    // Both fields name the same object. Switching it off hides the inputs, the buttons and the
    // list, while the title, the quick message and the close button hang from the box and stay.
    browser->contentFullA = content;
    browser->panelNetwork = content;
    browser->inputNamePlay = Input(content, "InputNamePlay", {0, 220}, "Your name", 24);
    browser->inputNameRoom = Input(content, "InputNameRoom", {0, 170}, "Room name", 32);
    TextButton(content, "ButtonCreateRoom", {-90, 118}, {170, 44}, "CREATE", kGreen,
               ui::On(*browser, &game::MessageNetwork::ButtonCreateRoom));
    TextButton(content, "ButtonJoinRandom", {90, 118}, {170, 44}, "JOIN RANDOM", kBlue,
               ui::On(*browser, &game::MessageNetwork::ButtonJoinRandom));
    // The list has no height and serves as a starting line for its rows: one placed at its origin
    // spans y = 50 to 90, just under the two buttons, whose lower edge is at 96.
    GameObject* list = ui::Widget(content, "ContentListRoom", {0, 70}, {340, 0});
    browser->contentListRoom = list;
    // An inactive, empty object of a row's size; rows with content come from the itemRoom prefab.
    ui::Widget(list, "Item", {0, 0}, {340, 40})->SetActive(false);
    browser->itemRoom = RoomRow();
    // A child of the box and not of the content, so it can appear while the content is hidden. It
    // is made after the content and therefore lies over it.
    GameObject* message = ui::Widget(box, "QuickMessage", {0, -200}, {400, 70});
    message->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.85f));
    browser->textContentMessage = ui::Label(message, "Text", {0, 0}, {390, 64}, 17);
    message->SetActive(false);
    browser->quickMessageBox = message;
    ui::MakeRoundButton(box, "ButtonClose", {0, -270}, 52, IconArt::Close(), kRed,
                        ui::On(*browser, &game::MessageNetwork::ButtonCloseBox))
        .object->AddComponent<game::ButtonBackKey>();
    return box;
}

GameObject* Lobby(GameObject& dialogs) {
    GameObject* box = ui::Dialog(&dialogs, "MessageRoom", {400, 300});
    auto* lobby = box->AddComponent<game::MessageRoom>();
    lobby->textTitleMessage = ui::Label(box, "TextTitle", {0, 110}, {380, 44}, 26, ui::kGold);
    lobby->nameCompetitor = ui::Label(box, "NameCompetitor", {0, 40}, {380, 40}, 24);
    // The field keeps the button's object, as butStart does below, so the lobby can act on the
    // button as a whole.
    lobby->butKick = ui::MakeRoundButton(box, "ButtonKick", {-80, -50}, 64, IconArt::Close(), kRed,
                                         ui::On(*lobby, &game::MessageRoom::ButtonKick), false)
                         .object;
    lobby->butStart = ui::MakeRoundButton(box, "ButtonStart", {80, -50}, 64, IconArt::Arrow(0),
                                          kGreen, ui::On(*lobby, &game::MessageRoom::ButtonStart), false)
                          .object;
    TextButton(box, "ButtonClose", {0, -120}, {160, 40}, "LEAVE", Color(0.4f, 0.4f, 0.45f, 1),
               ui::On(*lobby, &game::MessageRoom::ButtonClose))
        ->gameObject()
        .AddComponent<game::ButtonBackKey>();
    // Comes last, when the labels and both buttons are in the lobby's fields; called earlier, it
    // would find them unset.
    lobby->ResetDefault();
    return box;
}

}  // namespace

void BuildRoomDialogs(GameObject& dialogs, game::PageMainGame& page) {
    // The next line reads roomBox, so with the two swapped the browser would keep whatever the
    // page held before.
    page.roomBox = Lobby(dialogs);
    page.networkBox = Browser(dialogs, page.roomBox.get());
}

}  // namespace content
