/*
 * Builds the menu over the running scene: a full-size play area, two counters, the title texts and
 * the round icon buttons. Most buttons come from a table whose rows name the icon, the page method
 * to call and the page field that receives the caption. Labels and objects the page must update
 * later are stored in its fields on the way. Buttons created disabled can be released afterwards
 * through EnableMenuButton, which finds them by name.
 */
#include <memory>

#include "content/ui/IconArt.h"
#include "content/ui/MainPage.h"
#include "content/ui/PageKit.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/PageMainGame.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::PageMainGame;

const Color kPlayBlue{0.16f, 0.55f, 0.95f, 1};
const Color kSettingGrey{0.3f, 0.36f, 0.5f, 1};
const Color kMenuGreen{0.2f, 0.72f, 0.4f, 1};
const Color kMenuOrange{0.95f, 0.55f, 0.15f, 1};
const Color kMenuPurple{0.58f, 0.35f, 0.9f, 1};
const Color kMenuRed{0.9f, 0.3f, 0.35f, 1};

// A counter pill on the top bar: icon, number and a "+" for more.
struct Counter {
    // Both are handed back so that the caller can bind the pill and its number to separate page
    // fields.
    GameObject* pill;
    engine::Text* number;
};
Counter MakeCounter(GameObject* parent, const char* name, Vector2 at, const engine::Sprite& icon,
                    std::function<void()> more, bool moreBuilt) {
    // The parts fill the 190 units from left to right: icon -90 to -46, number -46 to 50, button
    // 52 to 92, with the pill's edge at 95. A wider number would run under the button.
    GameObject* pill = ui::Widget(parent, name, at, {190, 50});
    auto* ground = pill->AddComponent<engine::Image>();
    ground->SetColor(Color(0.05f, 0.07f, 0.16f, 0.7f));
    // The pill itself takes no presses, so touching it outside the button falls through to the
    // play area.
    ground->raycastTarget = false;
    ui::Picture(pill, "Icon", {-68, 0}, {44, 44}, icon);
    engine::Text* number = ui::Label(pill, "Number", {2, 0}, {96, 44}, 28, ui::kInk);
    ui::MakeRoundButton(pill, "ButtonMore", {72, 0}, 40, IconArt::Plus(), kMenuGreen,
                        std::move(more), moreBuilt);
    return {pill, number};
}

// The side columns: buttons far enough in from the edges for their captions, and rows far enough
// apart for a caption between two buttons.
constexpr float kSideX = 178;
// Half of this on either side of kSideX puts the caption's outer edge at 178 + 56 = 234.
constexpr float kSideCaptionWidth = 112;
float SideY(int row) {
    // Rows 0, 1 and 2 land at 170, 70 and -30. A side caption ends 53 below its button's centre
    // and the next button starts 72 below it, so 19 units stay free.
    return 170.0f - 100.0f * static_cast<float>(row);
}

// A caption under a button, on a dark plate so it reads over the scene behind it.
engine::Text* Caption(GameObject* button, float below, Vector2 size, int fontSize) {
    // The plate is a child of the button, so it moves and hides with it. The offset is negative
    // for a place below, since y points up here.
    GameObject* plate = ui::Widget(button, "CaptionPlate", {0, below}, size);
    auto* ground = plate->AddComponent<engine::Image>();
    ground->SetSprite(IconArt::Panel());
    ground->SetColor(Color(0.05f, 0.07f, 0.16f, 0.55f));
    // Keeps the plate from taking presses in its own right.
    ground->raycastTarget = false;
    return ui::Label(plate, "Caption", {0, 0}, size, fontSize, ui::kInk);
}

struct IconSpot {
    const char* name;
    Vector2 at;
    // A function rather than a sprite, so the icon is drawn when the loop reaches its row.
    engine::Sprite (*icon)();
    Color ground;
    // May be null for a button without an action.
    void (PageMainGame::*op)();
    // Points at the page field that will hold the label; null means that no caption is made.
    PageMainGame::TextRef PageMainGame::*caption;
};

}  // namespace

GameObject* BuildMenuLayer(GameObject& canvas, PageMainGame& page) {
    GameObject* menu = ui::Fill(&canvas, "ContainUIMenu");
    // The play area: a press anywhere no other control takes starts the run.
    GameObject* area = ui::Fill(menu, "PlayArea");
    // Fully transparent, yet needed: the image gives the button an area that can be hit. Unlike
    // the decorative images, it must remain a raycast target.
    area->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    auto* play = area->AddComponent<engine::Button>();
    // The Ref lets the click lapse quietly if the page no longer exists.
    play->onClick.AddListener([ref = engine::Ref<PageMainGame>(&page)] {
        if (ref)
            ref->ClickPlayGame(true);
    });
    play->operation = "PageMainGame.ClickPlayGame";

    // The last argument leaves the "+" button disabled, although its action is already bound.
    const Counter boards = MakeCounter(menu, "CounterSkis", {-122, 362}, IconArt::Board(),
                                       ui::On(page, &PageMainGame::ButtonSkisMenuClick), false);
    const Counter keys = MakeCounter(menu, "CounterKey", {122, 362}, IconArt::Key(),
                                     ui::On(page, &PageMainGame::ButtonKeyMenuClick), false);
    page.parentSkis = boards.pill;
    page.parentKey = keys.pill;
    // One label serves two fields, so a write through either shows in the same place and the
    // latest one wins. The keys below are bound alike.
    page.textTotalSkis = page.textSkis = boards.number;
    page.textTotalKeys = page.textKey = keys.number;

    engine::Text* title = ui::Label(menu, "Title", {0, 262}, {460, 80}, 58, ui::kGold);
    title->SetText("VARNOLT RUN");
    engine::Text* tap = ui::Label(menu, "TextTapToPlay", {0, -236}, {440, 46}, 34, ui::kInk);
    ui::Pulse(tap->gameObject());  // "Tap to play" breathes
    page.textTapToPlay = tap;
    // Fits the narrow strip between the title, whose top is at 302, and the counters, whose lower
    // edge is at 337: this label spans 305 to 331.
    page.textNoteGetFree =
        ui::Label(menu, "TextNoteGetFree", {0, 318}, {440, 26}, 16, Color(0.85f, 0.9f, 1, 0.9f));

    // Side columns and the bottom row. Only the settings lead anywhere yet; the others are
    // drawn disabled until their dialogs and pages exist.
    ui::MakeRoundButton(menu, "ButtonSetting", {-kSideX, SideY(0)}, 64, IconArt::Gear(),
                        kSettingGrey, ui::On(page, &PageMainGame::ButtonSettingClick), true)
        .button->operation = "PageMainGame.ButtonSettingClick";
    // The names are also lookup keys for EnableMenuButton, so renaming a row means changing its
    // callers as well.
    const IconSpot spots[] = {
        {"ButtonRecord",
         {-kSideX, SideY(1)},
         &IconArt::Record,
         kMenuRed,
         &PageMainGame::ButtonRecord,
         nullptr},
        {"ButtonUploadVideo",
         {-kSideX, SideY(2)},
         &IconArt::Video,
         kMenuRed,
         nullptr,
         &PageMainGame::textButUpVideo},
        {"ButtonMissions",
         {kSideX, SideY(0)},
         &IconArt::List,
         kMenuOrange,
         &PageMainGame::ButtonMissionsClick,
         &PageMainGame::textButMission},
        {"ButtonChallenge",
         {kSideX, SideY(1)},
         &IconArt::Star,
         kMenuOrange,
         &PageMainGame::ButtonChallengeClick,
         &PageMainGame::textButChallenge},
        {"ButtonInvite",
         {kSideX, SideY(2)},
         &IconArt::Share,
         kPlayBlue,
         &PageMainGame::ButtonInviteFacebook,
         nullptr},
        {"ButtonHero",
         {-165, -300},
         &IconArt::Hero,
         kMenuPurple,
         &PageMainGame::ButtonHeroClick,
         &PageMainGame::textButHero},
        {"ButtonShop",
         {-55, -300},
         &IconArt::Cart,
         kMenuGreen,
         &PageMainGame::ButtonShopClick,
         &PageMainGame::textButShop},
        {"ButtonTopRun",
         {55, -300},
         &IconArt::Trophy,
         kMenuOrange,
         &PageMainGame::ButtonRankingClick,
         &PageMainGame::textButTopRun},
        {"ButtonOnline",
         {165, -300},
         &IconArt::Globe,
         kPlayBlue,
         &PageMainGame::ButtonOnlineClick,
         &PageMainGame::textButOnline},
    };
    for (const IconSpot& spot : spots) {
        // The row is told by its height alone: the bottom buttons sit at -300, while the lowest
        // side button is at -30. A side button moved below -200 would take the bottom size and
        // caption.
        const bool bottom = spot.at.y < -200;
        const float size = bottom ? 76.0f : 56.0f;
        // Missions and challenge are enabled from the start, and the hero button joins them by
        // name in the call below. The other rows begin disabled, even where they have a method
        // bound.
        const bool built = spot.op == &PageMainGame::ButtonMissionsClick ||
                           spot.op == &PageMainGame::ButtonChallengeClick;
        // A row without a method gets an empty callback, so ui::On is not called with a null
        // pointer.
        ui::RoundButton made =
            ui::MakeRoundButton(menu, spot.name, spot.at, size, spot.icon(), spot.ground,
                                spot.op ? ui::On(page, spot.op) : std::function<void()>{},
                                built || spot.name == std::string("ButtonHero"));
        // Wrapping the literal in std::string compares the characters; two plain char pointers
        // would compare addresses.
        if (spot.name == std::string("ButtonUploadVideo"))
            page.butShareVideo = made.object;
        // Must come before the assignment below, which cannot go through a null member pointer.
        if (!spot.caption)
            continue;
        // Writes to whichever page field the row names. The bottom captions are 108 wide on
        // buttons 110 apart, so they nearly touch; a larger width would make neighbours overlap.
        // Their top edge is at -42, four units under a button of half height 38.
        page.*(spot.caption) = bottom ? Caption(made.object, -54, {108, 24}, 16)
                                      : Caption(made.object, -42, {kSideCaptionWidth, 22}, 13);
    }
    return menu;
}

// Looks the button up by name in the menu, so the menu must have been built before. An unknown
// name is ignored without a message.
void EnableMenuButton(GameObject& menu, const char* name, const char* operation) {
    GameObject* button = game::Modules::GetChildObject(&menu, name);
    if (!button)
        return;
    // Status and press are handled separately, so a button that has just one of the two components
    // still gets that part.
    if (auto* status = button->GetComponent<game::ButtonStatus>())
        status->Enable();
    if (auto* press = button->GetComponent<engine::Button>())
        press->operation = operation;
}

}  // namespace content
