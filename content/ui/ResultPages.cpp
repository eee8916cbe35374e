/*
 * Fills the containers of the new-best page and the leaderboard page, and turns on the menu's rank
 * button. Both page builders find the page component on the container's "MainCamera" child, create
 * the widgets from the ground upwards, store them in the component's fields and bind the buttons
 * to its methods. The hero's points and the page camera are derived from the same stage origin, so
 * they move together. The leaderboard's lists are handed over as prefabs, while their holders and
 * tabs are built here.
 */
#include "content/ui/ResultPages.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ui/IconArt.h"
#include "content/ui/PageKit.h"
#include "content/ui/PageStage.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/online/PageAchievement.h"
#include "game/online/PageHighScore.h"
#include "game/state/Modules.h"
#include "game/state/TextLoading.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/EffectUpScore.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

const Color kPageGround{0.07f, 0.09f, 0.22f, 0.97f};
const Color kBand{0.14f, 0.2f, 0.42f, 1};
const Color kRowInk{0.12f, 0.14f, 0.25f, 1};
const Color kTab{0.24f, 0.36f, 0.7f, 1};
const Color kTabChosen{0.95f, 0.55f, 0.15f, 1};
const Color kPlay{0.2f, 0.75f, 0.35f, 1};
const Color kHome{0.16f, 0.55f, 0.95f, 1};
const Color kShop{0.2f, 0.72f, 0.4f, 1};
constexpr float kRowWidth = 440, kRowHeight = 60;
constexpr float kListHeight = 244;

// The effect sits on the text's own object and is what the caller stores, so the page reaches the
// text through the effect.
engine::Ref<game::EffectUpScore> Counting(engine::Text* text) {
    auto* effect = text->gameObject().AddComponent<game::EffectUpScore>();
    effect->myText = text;
    return effect;
}

// The caption comes back through `label`, which is written without a check and so must not be
// null. It gets no text here.
engine::Button* TextButton(GameObject* parent, const char* name, Vector2 at, Vector2 size,
                           const Color& ground, std::function<void()> onClick,
                           const char* operation, engine::Text** label, int fontSize = 22) {
    GameObject* o = ui::Widget(parent, name, at, size);
    o->AddComponent<engine::Image>()->SetColor(ground);
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    button->operation = operation;
    *label = ui::Label(o, "Text", {0, 0}, size, fontSize, ui::kInk);
    return button;
}

// A list row: background, rank, picture, name, score.
void BuildRow(GameObject& row) {
    // Rows arrive either as a prefab's new object or as the "Item" made inside a list, so a
    // RectTransform already present is reused instead of adding a second one.
    auto* rect = row.GetComponent<engine::RectTransform>();
    if (!rect)
        rect = row.AddComponent<engine::RectTransform>();
    // Anchor and pivot are both at the top centre, so a row's position is counted from the top
    // edge of its parent, whatever height the parent has.
    rect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    rect->SetPivot(Vector2(0.5f, 1));
    // A row is 56 high, which leaves a gap of 4 when rows are placed kRowHeight apart.
    rect->SetSizeDelta(Vector2(kRowWidth, kRowHeight - 4));
    row.AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 1));
    // Columns are offsets from the middle of a row spanning -220 to 220: index -216 to -168,
    // picture -160 to -112, name -100 to 120, score 90 to 210. Name and score share 90 to 120, but
    // they are aligned to opposite sides, so short texts stay clear of each other.
    ui::Label(&row, "Index", {-192, 0}, {48, 50}, 24, kRowInk);
    ui::Picture(&row, "Avatar", {-136, 0}, {48, 48}, IconArt::Avatar());
    ui::Label(&row, "Name", {10, 0}, {220, 50}, 22, kRowInk, engine::TextAnchor::MiddleLeft);
    ui::Label(&row, "Score", {150, 0}, {120, 50}, 22, kRowInk, engine::TextAnchor::MiddleRight);
}

// Uses the same BuildRow as the first row inside a list, so a change to the row's layout reaches
// both.
engine::Prefab RowPrefab() {
    return {"Item", [](GameObject& row) { BuildRow(row); }};
}

// A list panel: a clipped, scrolling "Content" holding its first row "Item".
engine::Prefab ListPrefab(const char* name) {
    return {name, [](GameObject& root) {
                auto* rect = root.AddComponent<engine::RectTransform>();
                rect->Place(Vector2(0.5f), Vector2(0), Vector2(kRowWidth, kListHeight));
                root.AddComponent<engine::RectMask2D>();
                // Anchored to the root's top edge and given a top pivot, the content grows
                // downwards when it is made taller, and its first rows stay in place.
                GameObject* content =
                    ui::Widget(&root, "Content", {0, 0}, {kRowWidth, kListHeight}, {0.5f, 1});
                auto* contentRect = content->GetComponent<engine::RectTransform>();
                contentRect->SetPivot(Vector2(0.5f, 1));
                // Set after the pivot, so that zero means top edge on top edge.
                contentRect->SetAnchoredPosition(Vector2(0));
                GameObject* item = root.scene().CreateGameObject("Item", content);
                BuildRow(*item);
                // The root is both the viewport and the masked area. At 244 high it shows four
                // rows of 60 and a strip of 4 of the fifth.
                auto* scroll = root.AddComponent<engine::ScrollRect>();
                scroll->SetContent(contentRect);
                scroll->SetViewport(rect);
            }};
}

// A tab's list holder with its loading indicator.
GameObject* ListHolder(GameObject& lists, const char* name, GameObject** loading,
                       engine::Text** loadingText) {
    // The holder is the object that is switched on or off for a tab; the loading panel lies inside
    // it and goes with it. Both out parameters are overwritten on each call, so the caller must
    // store them before making the next holder.
    GameObject* holder = ui::Widget(&lists, name, {0, 0}, {kRowWidth, kListHeight});
    *loading = ui::Widget(holder, "PanelLoading", {0, 0}, {kRowWidth, kListHeight});
    *loadingText = ui::Label(*loading, "TextLoading", {0, 0}, {kRowWidth, 50}, 24, ui::kInk);
    auto* dots = (*loading)->AddComponent<game::TextLoading>();
    dots->textLoading = *loadingText;
    return holder;
}

}  // namespace

void BuildHighScorePage(GameObject& container) {
    GameObject* camera = game::Modules::GetChildObject(&container, "MainCamera");
    auto* page = camera ? camera->GetComponent<game::PageHighScore>() : nullptr;
    // The check comes before the first widget, so a container without the page component is left
    // as it was.
    if (!page)
        return;
    ui::Fill(&container, "Ground")->AddComponent<engine::Image>()->SetColor(kPageGround);
    // This rectangle is also the limit of the stage camera's picture: the hero is drawn inside
    // these 480 by 440 units and cut off at the edge.
    GameObject* window = ui::Widget(&container, "HeroWindow", {0, -20}, {480, 440});
    window->AddComponent<engine::Image>()->SetColor(kBand);
    page->textTitleHighScore =
        ui::Label(&container, "TextTitleHighScore", {0, 310}, {460, 70}, 46, ui::kGold);
    engine::Text* best = ui::Label(&container, "TextHighScore", {0, 232}, {460, 90}, 72, ui::kInk);
    page->textHighScore = Counting(best);
    engine::Text* tap =
        ui::Label(&container, "TextTapToContinue", {0, -320}, {440, 46}, 30, ui::kInk);
    ui::Pulse(tap->gameObject());
    page->textTapToContinue = tap;

    // Stage 1 begins at (60, -400, 0). The hero starts at (56.6, -400, 0.6), left of its final
    // point and slightly further from the camera, which stands on the negative z side.
    const Vector3 stage = PageStageOrigin(1);
    page->pointShowHero = stage;
    page->pointBeginHero = stage + Vector3(-3.4f, 0, 0.6f);
    page->angleBeginHero = Vector3(0, 125, 0);
    page->speedMove = 3;
    // The eye is 0.2 above the aimed point and 9.5 in front of it, so the view tilts down
    // slightly.
    PageStageCamera(container, stage + Vector3(0, 1.5f, -9.5f), stage + Vector3(0, 1.3f, 0),
                    window->GetComponent<engine::RectTransform>());
    ui::TapAnywhere(container, ui::On(*page, &game::PageHighScore::TapToContinue),
                "PageHighScore.TapToContinue");
}

void BuildAchievementPage(GameObject& container) {
    GameObject* camera = game::Modules::GetChildObject(&container, "MainCamera");
    auto* page = camera ? camera->GetComponent<game::PageAchievement>() : nullptr;
    if (!page)
        return;
    using P = game::PageAchievement;
    ui::Fill(&container, "Ground")->AddComponent<engine::Image>()->SetColor(kPageGround);
    page->textCoin = ui::CounterPill(&container, "CounterCoin", {-120, 368}, 170, IconArt::Coin());
    page->textKey = ui::CounterPill(&container, "CounterKey", {120, 368}, 170, IconArt::Key());

    page->textScore = ui::Label(&container, "TextScore", {0, 316}, {440, 36}, 24, ui::kInk);
    page->textHighScore =
        Counting(ui::Label(&container, "TextHighScore", {0, 272}, {440, 60}, 52, ui::kGold));
    ui::Picture(&container, "IconHighCoin", {-170, 214}, {38, 38}, IconArt::Coin());
    page->textHighCoin = Counting(ui::Label(&container, "TextHighCoin", {-80, 214}, {140, 44}, 32,
                                            ui::kInk, engine::TextAnchor::MiddleLeft));
    // TextButton writes to a plain pointer while the page keeps a Ref, so the caption passes
    // through a local before it is stored.
    engine::Text* offer = nullptr;
    page->doubleCoin =
        TextButton(&container, "ButtonDoubleCoin", {110, 214}, {210, 50}, page->colorBlinkCoinA,
                   ui::On(*page, &P::DoubleCoins), "PageAchievement.DoubleCoins", &offer, 20);
    page->textDoubleCoin = offer;

    GameObject* window = ui::Widget(&container, "HeroWindow", {0, 74}, {480, 212});
    window->AddComponent<engine::Image>()->SetColor(kBand);
    // Stage 2 begins at x = 120, 60 away from the new-best page's stage, so the two heroes stand
    // apart although both are on the same layer.
    const Vector3 stage = PageStageOrigin(2);
    page->pointShowHero = stage;
    page->scaleShowHero = Vector3(1);
    // Aimed below the hero so it stands in the middle of its window, above the page's centre.
    PageStageCamera(container, stage + Vector3(0, 0.25f, -16), stage + Vector3(0, 0.25f, 0),
                    window->GetComponent<engine::RectTransform>());

    // One entry of the tab table. The click method and the caption's field are pointers to
    // members, which lets a single loop build and bind the tabs.
    struct Tab {
        const char* name;
        float x;
        void (P::*op)();
        const char* operation;
        engine::Ref<engine::Text> P::*label;
    };
    // The order matters: the entry at index 1 is painted as chosen after the loop. Centres are 110
    // apart and tabs 106 wide, which leaves gaps of 4.
    const Tab tabs[] = {
        {"ButtonTopFacebook", -165, &P::ButtonTopFacebookClick,
         "PageAchievement.ButtonTopFacebookClick", &P::textTopFriendA},
        {"ButtonTopCountry", -55, &P::ButtonTopCountryClick,
         "PageAchievement.ButtonTopCountryClick", &P::textTopCountryA},
        {"ButtonTopWorld", 55, &P::ButtonTopWorldClick, "PageAchievement.ButtonTopWorldClick",
         &P::textTopWorldA},
        {"ButtonTopMultiplayer", 165, &P::ButtonTopMultiplayerClick,
         "PageAchievement.ButtonTopMultiplayerClick", &P::textTopMultiplayerA},
    };
    // The tab pressed last stands out; the country list is the one shown first.
    auto grounds = std::make_shared<std::vector<engine::Ref<engine::Image>>>();
    for (const Tab& tab : tabs) {
        engine::Text* label = nullptr;
        engine::Button* button = TextButton(&container, tab.name, {tab.x, -58}, {106, 40}, kTab,
                                            ui::On(*page, tab.op), tab.operation, &label, 13);
        // Writes the caption into the page field that this entry names, such as textTopCountryA
        // for "ButtonTopCountry".
        page->*(tab.label) = label;
        auto* ground = button->gameObject().GetComponent<engine::Image>();
        grounds->push_back(ground);
        // A second listener beside the page's own method; it repaints the whole row of tabs. The
        // vector is shared and not copied, so the first tab's listener also sees the grounds added
        // after it, and the listeners keep the vector alive once this function has returned.
        button->onClick.AddListener([grounds, ground] {
            for (const auto& other : *grounds) {
                if (other)
                    other->SetColor(other == ground ? kTabChosen : kTab);
            }
        });
    }
    (*grounds)[1]->SetColor(kTabChosen);

    // Spans y = -84 to -328, between the tabs, which end at -78, and the play button, which starts
    // at -330. The four holders lie on the same spot inside it, so only one should be active at a
    // time.
    GameObject* lists = ui::Widget(&container, "Lists", {0, -206}, {kRowWidth, kListHeight});
    GameObject* loading = nullptr;
    engine::Text* loadingText = nullptr;

    page->parentListFriend = ListHolder(*lists, "ParentListFriend", &loading, &loadingText);
    page->panelLoadingA = loading;
    page->textLoadingA = loadingText;
    // The friends' holder alone has these extras. The own row takes y = 70 to 122 at the holder's
    // top, and the log-in panel takes -105 to 65 below it.
    GameObject* own = ui::Widget(page->parentListFriend.get(), "OwnRow", {0, 96}, {kRowWidth, 52});
    own->AddComponent<engine::Image>()->SetColor(Color(1, 0.95f, 0.8f, 1));
    page->fbIndex = ui::Label(own, "Index", {-192, 0}, {48, 46}, 22, kRowInk);
    page->fbAvatar = ui::Picture(own, "Avatar", {-136, 0}, {44, 44}, IconArt::Avatar());
    page->fbName =
        ui::Label(own, "Name", {10, 0}, {220, 46}, 20, kRowInk, engine::TextAnchor::MiddleLeft);
    page->fbScore =
        ui::Label(own, "Score", {150, 0}, {120, 46}, 20, kRowInk, engine::TextAnchor::MiddleRight);
    GameObject* login =
        ui::Widget(page->parentListFriend.get(), "PanelFBLogin", {0, -20}, {kRowWidth, 170});
    login->AddComponent<engine::Image>()->SetColor(Color(0.23f, 0.35f, 0.6f, 1));
    page->textNoteBonus = ui::Label(login, "TextNoteBonus", {0, 40}, {410, 70}, 18, ui::kInk);
    page->textNoteBonus->SetWrap(true);
    engine::Text* loginText = nullptr;
    TextButton(login, "ButtonLoginFacebook", {0, -40}, {260, 52}, kHome,
               ui::On(*page, &P::ButtonLoginFacebook), "PageAchievement.ButtonLoginFacebook",
               &loginText);
    page->textLoginFB = loginText;
    page->panelFBLogin = login;

    // The letters in the loading fields do not follow the order of the tabs: friends use A,
    // country C, world B and multiplayer D. Each holder must keep its own pair, or the wrong tab's
    // indicator changes.
    page->parentListCountry = ListHolder(*lists, "ParentListCountry", &loading, &loadingText);
    page->panelLoadingC = loading;
    page->textLoadingC = loadingText;
    page->parentListWorld = ListHolder(*lists, "ParentListWorld", &loading, &loadingText);
    page->panelLoadingB = loading;
    page->textLoadingB = loadingText;
    page->parentListMultiplayer =
        ListHolder(*lists, "ParentListMultiplayer", &loading, &loadingText);
    page->panelLoadingD = loading;
    page->textLoadingD = loadingText;
    // The four list prefabs differ only in name; each builds its own content with a first row, and
    // listTempRow supplies single rows.
    page->listTempFriend = ListPrefab("ListTopFriend");
    page->listTempCountry = ListPrefab("ListTopCountry");
    page->listTempWorld = ListPrefab("ListTopWorld");
    page->listTempMultiplayer = ListPrefab("ListTopMultiplayer");
    page->listTempRow = RowPrefab();
    // Friends need a log-in: the country list is the one shown first.
    page->parentListFriend->SetActive(false);
    // The holder left active must match the tab painted as chosen above, index 1; change the two
    // together.
    page->parentListWorld->SetActive(false);
    page->parentListMultiplayer->SetActive(false);

    // MakeRoundButton takes no operation name, so it is set on the button it returns, unlike
    // TextButton, which gets it as an argument.
    ui::MakeRoundButton(&container, "ButtonGoHome", {-150, -362}, 64, IconArt::List(), kHome,
                        ui::On(*page, &P::ButtonGoHomeClick))
        .button->operation = "PageAchievement.ButtonGoHomeClick";
    engine::Text* play = nullptr;
    TextButton(&container, "ButtonPlay", {0, -362}, {190, 64}, kPlay,
               ui::On(*page, &P::ButtonPlayClick), "PageAchievement.ButtonPlayClick", &play, 30);
    page->textPlay = play;
    ui::MakeRoundButton(&container, "ButtonShop", {150, -362}, 64, IconArt::Cart(), kShop,
                        ui::On(*page, &P::ButtonShopClick))
        .button->operation = "PageAchievement.ButtonShopClick";
}

void EnableRankButton(GameObject& menu) {
    GameObject* rank = game::Modules::GetChildObject(&menu, "ButtonTopRun");
    // A menu without this button is left alone. The status and the button are then looked up
    // separately, so a missing one does not stop the other.
    if (!rank)
        return;
    if (auto* look = rank->GetComponent<game::ButtonStatus>())
        look->Enable();
    if (auto* button = rank->GetComponent<engine::Button>())
        button->operation = "PageMainGame.ButtonRankingClick";
}

}  // namespace content
