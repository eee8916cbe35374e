/*
 * Builds the shop's widgets and wires them to the PageShopItems component that already sits on the
 * container's MainCamera. BuildShopPage makes the totals first, then the tabs, then the bottom
 * buttons. Each tab makes a list, adds rows through MakeRow and MakePrice, and ends with Bind,
 * which ties the rows to each other and to their scroll view. PageShopItems is the shared state:
 * texts, panels and rows are stored in it as they are made, and later steps read some of them
 * back, so the order of the calls matters.
 */
#include "content/ui/ShopPage.h"

#include <functional>
#include <string>
#include <vector>

#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progression/ButtonBuyItem.h"
#include "game/progression/ButtonDownItem.h"
#include "game/progression/ButtonUpgradesItem.h"
#include "game/progression/BuyItemController.h"
#include "game/progression/PageShopItems.h"
#include "game/progression/UpgradesController.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/EffectUpScore.h"
#include "game/ui/PageMainGame.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using game::PageShopItems;
using TextRef = PageShopItems::TextRef;

const Color kPageGround{0.07f, 0.09f, 0.2f, 1};
const Color kRowGround{0.14f, 0.18f, 0.34f, 1};
const Color kBuyGreen{0.2f, 0.72f, 0.4f, 1};
const Color kNoteInk{0.82f, 0.86f, 0.96f, 1};
const Color kPipsDim{0.3f, 0.34f, 0.5f, 1};
const Color kPipsLit{0.35f, 0.9f, 0.45f, 1};
const Color kHomeGrey{0.3f, 0.36f, 0.5f, 1};
const Color kRankOrange{0.95f, 0.55f, 0.15f, 1};
const Color kRefusal{1, 0.42f, 0.42f, 1};  // red that reads on the dark rows

constexpr float kRowWidth = 440;
constexpr float kRowClosed = 80;
// The opened half is the band from 80 to 160 below the row's top; its middle, 120, is where
// MakeRow puts the note.
constexpr float kRowOpen = 160;
constexpr float kRowSpacing = 8;
// The list's window: from under the tab headings to above the bottom buttons.
constexpr float kListTop = 236;
constexpr float kListBottom = -292;

// A widget placed from its parent's top edge.
GameObject* FromTop(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    // The offset is that of the widget's centre, and y is negative going down: y -40 with height
    // 80 covers the first 80 units under the edge.
    return ui::Widget(parent, name, at, size, {0.5f, 1});
}

engine::Text* TopLabel(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                       int fontSize, const Color& color, TextAnchor alignment) {
    GameObject* o = FromTop(parent, name, at, size);
    auto* text = o->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(alignment);
    // Row texts lie over the wide opener button; with raycasts off, a tap on the words reaches the
    // button beneath.
    text->raycastTarget = false;
    return text;
}

// Turns a bare object into a button by adding both the Image and the Button. Code that wants that
// Image, as Tab and the single-use rows do, can fetch it only after this call.
engine::Button* Press(GameObject* o, const Color& ground, std::function<void()> onClick,
                      const char* operation) {
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(IconArt::Panel());
    image->SetColor(ground);
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    button->operation = operation;
    return button;
}

// A total at the top: icon and number on a dark pill.
engine::Text* Total(GameObject* parent, const char* name, float x, const engine::Sprite& icon) {
    // The pills are 146 wide and BuildShopPage sets them 160 apart, which leaves 14 between
    // neighbours.
    GameObject* pill = ui::Widget(parent, name, {x, 362}, {146, 46});
    auto* ground = pill->AddComponent<engine::Image>();
    ground->SetSprite(IconArt::Panel());
    ground->SetColor(Color(0.03f, 0.05f, 0.12f, 0.9f));
    ground->raycastTarget = false;
    ui::Picture(pill, "Icon", {-52, 0}, {32, 32}, icon);
    engine::Text* number = ui::Label(pill, "Number", {14, 0}, {108, 40}, 21, ui::kInk);
    number->SetWrap(false);
    return number;
}

// What every row has: the ground that opens and closes it, the icon, the title, and the note
// that shows in the opened half.
struct Row {
    GameObject* row = nullptr;
    GameObject* elements = nullptr;
    game::ButtonDownItem* opener = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* title = nullptr;
    engine::Text* note = nullptr;
};

// A row is made closed and at {0, 0}; Bind has it placed later through StackRows. The children are
// measured from the top edge, so they keep their places when the row gets taller. The names
// AllElements and ButDown must stay as they are, because Bind finds the opener by them.
Row MakeRow(GameObject* content, const std::string& name, const engine::Sprite& icon,
            const Color& iconTint) {
    Row made;
    made.row = FromTop(content, name, {0, 0}, {kRowWidth, kRowClosed});
    auto* ground = made.row->AddComponent<engine::Image>();
    ground->SetColor(kRowGround);
    ground->raycastTarget = false;
    made.row->AddComponent<engine::RectMask2D>();  // the note waits in the closed half
    made.elements = ui::Fill(made.row, "AllElements");
    // Centred 40 down and 80 high, the opener runs from 0 to -80: it covers the closed row and
    // leaves the note's half out of the button.
    GameObject* opener =
        FromTop(made.elements, "ButDown", {0, -kRowClosed / 2}, {kRowWidth, kRowClosed});
    made.opener = opener->AddComponent<game::ButtonDownItem>();
    made.opener->minHeightItem = kRowClosed;
    made.opener->maxHeightItem = kRowOpen;
    // This is the rect of the whole row, not of the opener, since the height to change between 80
    // and 160 is the row's.
    made.opener->layoutEdit = made.row->GetComponent<engine::RectTransform>();
    // Zero alpha makes the image invisible, yet it still gives the button an area to press.
    opener->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    auto* press = opener->AddComponent<engine::Button>();
    press->onClick.AddListener(ui::On(*made.opener, &game::ButtonDownItem::ButtonClick));
    press->operation = "ButtonDownItem.ButtonClick";

    GameObject* iconSpot = FromTop(made.elements, "Icon", {-190, -40}, {50, 50});
    made.icon = iconSpot->AddComponent<engine::Image>();
    made.icon->SetSprite(icon);
    made.icon->SetColor(iconTint);
    made.icon->preserveAspect = true;
    made.icon->raycastTarget = false;
    made.title = TopLabel(made.elements, "TextTitle", {-66, -23}, {184, 38}, 15, ui::kInk,
                          TextAnchor::MiddleCenter);
    // 70 high around -120, the note runs from -85 to -155 and so fits wholly inside the opened
    // half.
    made.note = TopLabel(made.elements, "TextNote", {0, -120}, {kRowWidth - 30, 70}, 16, kNoteInk,
                         TextAnchor::MiddleCenter);
    made.note->SetWrap(true);
    return made;
}

// The price with its coin, and the Buy button beside it; returns the Buy button's object.
struct Price {
    engine::Text* cost = nullptr;
    GameObject* buy = nullptr;
    engine::Text* buyLabel = nullptr;
};

// The Buy object comes back with its label but without Image or Button: the caller first adds the
// component that handles the purchase, then calls Press with a handler bound to it. The price
// spans x 32 to 132 and the button 132 to 216, so they meet without overlapping, within the row's
// half width of 220.
Price MakePrice(GameObject* elements, int cost) {
    Price made;
    GameObject* price = FromTop(elements, "Price", {82, -40}, {100, 30});
    ui::Picture(price, "IconCoin", {-38, 0}, {22, 22}, IconArt::Coin());
    made.cost = ui::Label(price, "TextCost", {12, 0}, {76, 30}, 18, ui::kGold);
    made.cost->SetWrap(false);
    made.cost->SetText(std::to_string(cost));  // digits only: the purchase reads this
    made.buy = FromTop(elements, "ButtonBuy", {174, -40}, {84, 44});
    made.buyLabel = ui::Label(made.buy, "TextBuy", {0, 0}, {80, 40}, 15, ui::kInk);
    return made;
}

// A scrolling list inside a tab: the window and its content, rows stacked top down.
struct List {
    engine::ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
};

List MakeList(GameObject* panel) {
    // 236 - (-292) makes the window 528 high, and its centre falls at (236 - 292) / 2 = -28.
    const float height = kListTop - kListBottom;
    GameObject* window =
        ui::Widget(panel, "ScrollView", {0, (kListTop + kListBottom) / 2}, {kRowWidth, height});
    window->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    List made;
    made.scroll = window->AddComponent<engine::ScrollRect>();
    made.content = FromTop(window, "Content", {0, 0}, {kRowWidth, height});
    // With the pivot on the top edge, a change of height moves the bottom edge and the first row
    // stays at the top.
    made.content->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1});
    made.scroll->SetContent(made.content->GetComponent<engine::RectTransform>());
    return made;
}

// Runs after the last row has been added, because each opener is given the whole list and
// StackRows lays out all of it. The opener is used without a null check, so the rows must come
// from MakeRow, with its child names.
void Bind(const std::vector<engine::Ref<GameObject>>& rows, const List& list) {
    for (const auto& row : rows) {
        GameObject* opener = game::Modules::GetChildObject(
            game::Modules::GetChildObject(row.get(), "AllElements"), "ButDown");
        auto* down = opener->GetComponent<game::ButtonDownItem>();
        down->listItems = rows;
        down->objParent = list.content;
        down->myScrollrect = list.scroll;
    }
    game::ButtonDownItem::StackRows(rows, kRowSpacing);
}

// One line of the single-use table. The member pointers say which PageShopItems fields receive the
// row's title and note, so one loop fills different fields without a branch per item. The icon is
// a function, called when the row is built.
struct SingleUse {
    int code;
    int price;
    engine::Sprite (*icon)();
    Color tint;
    TextRef PageShopItems::*title;
    TextRef PageShopItems::*note;
};

void BuildSingleUseTab(GameObject& panel, PageShopItems& shop) {
    const SingleUse rows[] = {
        {2, 300, &IconArt::Board, ui::kInk, &PageShopItems::textHoverboard,
         &PageShopItems::textHoverboardNote},
        {3, 500, &IconArt::Panel, Color(0.62f, 0.32f, 0.95f, 1), &PageShopItems::textChestBox,
         &PageShopItems::textChestBoxNote},
        {4, 2000, &IconArt::HeadStart, ui::kInk, &PageShopItems::textHeadStart,
         &PageShopItems::textHeadStartNote},
        {5, 1500, &IconArt::ScoreBooster, ui::kGold, &PageShopItems::textScoreBooster,
         &PageShopItems::textScoreBoosterNote},
    };
    const List list = MakeList(&panel);
    for (const SingleUse& entry : rows) {
        Row row =
            MakeRow(list.content, "RowItem" + std::to_string(entry.code), entry.icon(), entry.tint);
        // Row 3 has the plain panel shape for its icon, so a question mark is laid over it.
        if (entry.code == 3) {
            engine::Text* mark =
                ui::Label(&row.icon->gameObject(), "Mark", {0, 0}, {58, 58}, 38, ui::kInk);
            mark->SetText("?");
        }
        // Applies the member pointer to this shop: for code 2 this sets shop.textHoverboard.
        shop.*(entry.title) = row.title;
        shop.*(entry.note) = row.note;
        auto* total = row.row->AddComponent<game::BuyItemController>();
        total->codeItem = entry.code;
        total->textTotal = TopLabel(row.elements, "TextTotal", {-66, -60}, {184, 30}, 12, kNoteInk,
                                    TextAnchor::MiddleCenter);
        const Price price = MakePrice(row.elements, entry.price);
        // Added before Press, because the click handler is bound to it. It shares the code and one
        // label with the BuyItemController above: textNote here is the same text as textTotal
        // there.
        auto* buy = price.buy->AddComponent<game::ButtonBuyItem>();
        buy->codeItem = entry.code;
        buy->textCost = price.cost;
        buy->textNote = total->textTotal;
        buy->textCoin = shop.textCoin;
        buy->colorNotCoin = kRefusal;
        Press(price.buy, kBuyGreen, ui::On(*buy, &game::ButtonBuyItem::ButtonClick),
              "ButtonBuyItem.ButtonClick");
        auto* status = price.buy->AddComponent<game::ButtonStatus>();
        // The Image exists only since Press added it, so this lookup must follow that call.
        status->myBackground = price.buy->GetComponent<engine::Image>();
        status->myText = price.buyLabel;
        status->enableColorBackground = kBuyGreen;
        if (entry.code == 3) {
            // Opened by the box page once it is built (PageShopItems enables it then).
            shop.buttonBuyChestBox = status;
            status->Disable();
        }
        shop.textBuy.emplace_back(price.buyLabel);
        shop.listSingleItems.emplace_back(row.row);
    }
    Bind(shop.listSingleItems, list);
}

// An upgrade row needs just its two target fields: the disc icon and the starting price are the
// same in all rows, and the code is the position in the table.
struct Upgrade {
    TextRef PageShopItems::*title;
    TextRef PageShopItems::*note;
};

void BuildUpgradesTab(GameObject& panel, PageShopItems& shop) {
    const Upgrade rows[] = {
        {&PageShopItems::textJetpack, &PageShopItems::textJetpackNote},
        {&PageShopItems::textSuperSneaker, &PageShopItems::textSuperSneakerNote},
        {&PageShopItems::textMagnet, &PageShopItems::textMagnetNote},
        {&PageShopItems::textMultiplier, &PageShopItems::textMultiplierNote},
        {&PageShopItems::textHoverbike, &PageShopItems::textHoverbikeNote},
        {&PageShopItems::textHoverboardU, &PageShopItems::textHoverboardUNote},
    };
    const List list = MakeList(&panel);
    // Codes run from 0 for textJetpack to 5 for textHoverboardU, so the order of the table is
    // data: swapping two lines would put their titles on each other's codes.
    int code = 0;
    for (const Upgrade& entry : rows) {
        Row row =
            MakeRow(list.content, "RowUpgrade" + std::to_string(code), IconArt::Disc(), ui::kInk);
        shop.*(entry.title) = row.title;
        shop.*(entry.note) = row.note;
        // Added in code order, as the rows are.
        shop.iconUpgrades.emplace_back(row.icon);
        auto* upgrade = row.row->AddComponent<game::UpgradesController>();
        upgrade->codeItem = code;
        GameObject* pips = FromTop(row.elements, "ProgressBox", {-66, -60}, {170, 17});
        auto* dim = pips->AddComponent<engine::Image>();
        dim->SetSprite(IconArt::Pips());
        dim->SetColor(kPipsDim);
        dim->raycastTarget = false;
        engine::Image* lit =
            ui::Picture(pips, "Progress", {0, 0}, {170, 17}, IconArt::Pips(), kPipsLit);
        // The lit strip has to cover the same 170 by 17 as the dim one, or their pips would not
        // line up.
        lit->preserveAspect = false;
        // A horizontally filled image can be drawn over part of its width, which lets the lit pips
        // cover the dim ones from one side.
        lit->type = engine::Image::Type::Filled;
        lit->fillMethod = engine::Image::FillMethod::Horizontal;
        upgrade->progressBox = lit;
        // This label has the same centre as the pips, {-66, -60}; the buy component below is given
        // both the label and the pips' object.
        upgrade->textNote = TopLabel(row.elements, "TextError", {-66, -60}, {184, 30}, 12, kNoteInk,
                                     TextAnchor::MiddleCenter);
        // 500 is the starting text in all six rows. The controller and the buy component get the
        // same label, so they work on one figure.
        const Price price = MakePrice(row.elements, 500);
        upgrade->textCost = price.cost;
        auto* buy = price.buy->AddComponent<game::ButtonUpgradesItem>();
        buy->codeItem = code;
        buy->progressBox = pips;
        buy->textCost = price.cost;
        buy->textNote = upgrade->textNote;
        buy->textCoin = shop.textCoin;
        buy->colorError = kRefusal;
        Press(price.buy, kBuyGreen, ui::On(*buy, &game::ButtonUpgradesItem::ButtonClick),
              "ButtonUpgradesItem.ButtonClick");
        shop.textBuy.emplace_back(price.buyLabel);
        shop.listUpgradeItems.emplace_back(row.row);
        ++code;
    }
    Bind(shop.listUpgradeItems, list);
}

// A tab button and the panel it shows, with a heading over the panel's list.
GameObject* Tab(GameObject& page, const char* name, float x, TextRef& label,
                engine::Ref<engine::Image>& ground, std::function<void()> onClick,
                const char* operation) {
    // With a width of 214 at x -110 and 110, the two tabs stand 6 apart.
    GameObject* tab = ui::Widget(&page, name, {x, 300}, {214, 50});
    Press(tab, Color(0.2f, 0.24f, 0.38f, 1), std::move(onClick), operation);
    // label and ground are the shop's own fields, passed by reference and filled here; the Image
    // comes from Press, so that call goes first.
    ground = tab->GetComponent<engine::Image>();
    label = ui::Label(tab, "Text", {0, 0}, {206, 44}, 18, ui::kInk);
    return tab;
}

// The panel fills the page, so its heading is placed in page coordinates: 30 high around 256, it
// ends at 241, which is 5 above the list's top at 236.
GameObject* Panel(GameObject& page, const char* name, TextRef& heading) {
    GameObject* panel = ui::Fill(&page, name);
    heading = ui::Label(panel, "TextHeading", {0, 256}, {kRowWidth, 30}, 20, ui::kGold,
                        TextAnchor::MiddleLeft);
    return panel;
}

}  // namespace

void BuildShopPage(GameObject& container, game::PageMainGame& page) {
    // Without the camera child or a PageShopItems on it there is nothing to wire to, and the
    // container is left as it was.
    GameObject* camera = game::Modules::GetChildObject(&container, "MainCamera");
    auto* shop = camera ? camera->GetComponent<PageShopItems>() : nullptr;
    if (!shop)
        return;
    shop->mainPage = &page;
    GameObject* ground = ui::Fill(&container, "Ground");
    ground->AddComponent<engine::Image>()->SetColor(kPageGround);

    // The totals come before the tabs because the buy components take shop->textCoin while the
    // rows are built; in the other order they would be given a text that is not set yet.
    shop->textKey = Total(&container, "PanelKey", -160, IconArt::Key());
    shop->textCoin = Total(&container, "PanelCoin", 0, IconArt::Coin());
    shop->textHighScore = Total(&container, "PanelHighScore", 160, IconArt::Trophy());
    // The effect sits on the number's own object and is pointed at that same text.
    auto* count = shop->textHighScore->gameObject().AddComponent<game::EffectUpScore>();
    count->myText = shop->textHighScore;

    Tab(container, "ButtonBuyItem", -110, shop->textBuyItemA, shop->tabBuyItem,
        ui::On(*shop, &PageShopItems::ButtonBuyItemClick), "PageShopItems.ButtonBuyItemClick");
    Tab(container, "ButtonUpgrades", 110, shop->textUpgradeA, shop->tabUpgrades,
        ui::On(*shop, &PageShopItems::ButtonUpgradesClick), "PageShopItems.ButtonUpgradesClick");
    GameObject* buyItems = Panel(container, "PanelBuyItem", shop->textBuyItemB);
    // Centred, so the heading may take either side as the language reads.
    shop->textSingleUse = ui::Label(buyItems, "TextSingleUse", {20, 256}, {150, 30}, 15, kNoteInk,
                                    TextAnchor::MiddleCenter);
    shop->panelBuyItem = buyItems;
    // Built before the upgrades, so its four Buy labels go into shop->textBuy ahead of the other
    // six.
    BuildSingleUseTab(*buyItems, *shop);
    GameObject* upgrades = Panel(container, "PanelUpgrades", shop->textUpgradeB);
    shop->panelUpgrades = upgrades;
    BuildUpgradesTab(*upgrades, *shop);
    // Switched off once it is filled. The single-use panel stays active, so the page starts on
    // that tab.
    upgrades->SetActive(false);

    ui::MakeRoundButton(&container, "ButtonHome", {-170, -346}, 72, IconArt::Home(), kHomeGrey,
                        ui::On(*shop, &PageShopItems::ButtonGoHomeClick))
        .button->operation = "PageShopItems.ButtonGoHomeClick";
    // The button's top is at -346 + 35 = -311, which is 19 below the list's end at -292.
    GameObject* play = ui::Widget(&container, "ButtonPlay", {0, -346}, {200, 70});
    Press(play, Color(0.16f, 0.55f, 0.95f, 1), ui::On(*shop, &PageShopItems::ButtonPlayClick),
          "PageShopItems.ButtonPlayClick");
    shop->textPlay = ui::Label(play, "Text", {0, 0}, {190, 60}, 30, ui::kInk);
    ui::MakeRoundButton(&container, "ButtonRank", {170, -346}, 72, IconArt::Trophy(), kRankOrange,
                        ui::On(*shop, &PageShopItems::ButtonRankClick))
        .button->operation = "PageShopItems.ButtonRankClick";
}

}  // namespace content
