/*
 * Drives the shop page inside the program's main scene, from the menu button through buying and
 * box opening to the start of a run. The tests write the shared static totals in Modules, open the
 * page, press controls by name with injected pointer input, let frames pass and read back labels,
 * visibility and totals. Presses and page changes need frames to take effect, so the order of set,
 * press, Frames and check matters. The last two tests look at the run's head start button and at
 * label sizes in the different languages.
 */
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/progression/ButtonDownItem.h"
#include "game/progression/PageOpenMysteryBox.h"
#include "game/progression/PageShopItems.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"
#include "support/MainScene.h"
#include "support/TextFit.h"

namespace {

using engine::GameObject;
using game::AllLanguages;
using game::Modules;
using game::StatusGame;

class ShopPageTest : public MainScene {
protected:
    // A press and release at the centre of the named control, as a finger would.
    void Press(GameObject* root, const std::string& name) {
        // A missing control ends only this helper, because a fatal assertion returns from the
        // function it is in. The calling test runs on, and its later checks fail too.
        GameObject* control = Modules::GetChildObject(root, name);
        ASSERT_TRUE(control) << name;
        // The centre is taken once and used for both press and release, so the two share one point
        // even if the layout moves in the frame between them.
        const engine::Vector2 at =
            control->GetComponent<engine::RectTransform>()->worldRect().center();
        auto& ui = scene.Service<engine::UiSystem>();
        ui.InjectPointer({0, at, engine::PointerInput::Phase::down});
        // The press gets a frame of its own before the release is injected, so the UI sees a held
        // pointer first and then a lifted one.
        Frames(1);
        ui.InjectPointer({0, at, engine::PointerInput::Phase::up});
        Frames(2);
    }
    game::PageShopItems* Shop() {
        // The search starts at the shop's own container because the name is not unique: the
        // mystery box page has a "MainCamera" as well.
        GameObject* camera = Modules::GetChildObject(page->containShopItem.get(), "MainCamera");
        return camera ? camera->GetComponent<game::PageShopItems>() : nullptr;
    }
    // A null reference counts as not shown. An object that is itself switched on but sits under a
    // hidden parent is not shown either.
    bool Shown(const engine::Ref<GameObject>& o) const { return o && o->activeInHierarchy(); }
};

TEST_F(ShopPageTest, TheMenuShopButtonOpensTheShopWithTheTotalsAndHomeLeadsBack) {
    // The totals are static and are set before the shop opens; the coin and key labels are
    // compared right after the press, with no more frames.
    Modules::totalCoin = 1234;
    Modules::totalKey = 7;
    Modules::totalScore = 900;
    Frames(30);
    Press(page->containUIMenu.get(), "ButtonShop");
    ASSERT_TRUE(Shown(page->containShopItem));
    EXPECT_FALSE(Shown(page->containMainGame));
    game::PageShopItems* shop = Shop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->textCoin->text(), "1234");
    EXPECT_EQ(shop->textKey->text(), "7");
    EXPECT_TRUE(Shown(shop->panelBuyItem));
    EXPECT_FALSE(Shown(shop->panelUpgrades));
    // Unlike coins and keys, the best score is animated, so it gets 60 more frames to reach 900.
    Frames(60);
    EXPECT_EQ(shop->textHighScore->text(), "900") << "the best score counts up to its value";

    Press(page->containShopItem.get(), "ButtonUpgrades");
    EXPECT_TRUE(Shown(shop->panelUpgrades));
    EXPECT_FALSE(Shown(shop->panelBuyItem));

    // The back key is the shop's home button, not the menu's settings.
    engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, true);
    // The key is held for one frame and then released, which makes it a single key press. Left
    // down, it would still be injected as held for later frames.
    Frames(1);
    engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, false);
    Frames(1);
    EXPECT_FALSE(Shown(page->containShopItem));
    EXPECT_TRUE(Shown(page->containMainGame));
    EXPECT_FALSE(Shown(page->mesSetting));
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST_F(ShopPageTest, PlayFromTheShopStartsARun) {
    Frames(30);
    // Calls the menu's handler directly; the press on the menu button itself is covered by the
    // test above.
    page->ButtonShopClick();
    Frames(2);
    ASSERT_TRUE(Shown(page->containShopItem));
    Press(page->containShopItem.get(), "ButtonPlay");
    EXPECT_FALSE(Shown(page->containShopItem));
    // Waits for at most 360 frames and leaves as soon as the run starts. The check after the loop
    // tells a start from a timeout.
    for (int i = 0; i < 6 * 60 && Modules::statusGame != StatusGame::play; ++i)
        Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(ShopPageTest, TheMysteryBoxIsBoughtOpenedOnItsPageAndTheShopComesBack) {
    Modules::totalCoin = 5000;
    // With no boxes in stock, the one opened below has to be the one bought here.
    Modules::totalMysteryBox = 0;
    Frames(30);
    page->ButtonShopClick();
    Frames(2);
    GameObject* row = Modules::GetChildObject(page->containShopItem.get(), "RowItem3");
    // The row is the search root because "ButtonBuy" exists in more than one row. This row costs
    // 500, so 5000 coins become 4500.
    Press(row, "ButtonBuy");
    EXPECT_EQ(Modules::totalCoin, 4500);
    ASSERT_TRUE(Shown(Modules::containOpenBox));
    EXPECT_FALSE(Shown(page->containShopItem));
    GameObject* camera = Modules::GetChildObject(Modules::containOpenBox.get(), "MainCamera");
    auto* box = camera ? camera->GetComponent<game::PageOpenMysteryBox>() : nullptr;
    ASSERT_TRUE(box);

    // The first tap opens the box. The second, sent once openDone is set, closes the page and
    // brings the shop back.
    box->TapScene();
    Frames(75);  // the box bursts, its prize shows, taps come back
    ASSERT_TRUE(box->openDone);
    EXPECT_GE(box->lastKind(), 0) << "the bought box gave a prize";
    box->TapScene();
    Frames(2);
    EXPECT_FALSE(Shown(Modules::containOpenBox));
    ASSERT_TRUE(Shown(page->containShopItem));

    // The shop that came back takes presses on its own rows again.
    const int coins = Modules::totalCoin;
    // Both starting values are read after the box was opened, so whatever the prize added does not
    // disturb the differences checked below.
    const int headStarts = Modules::totalHeadStart;
    Press(Modules::GetChildObject(page->containShopItem.get(), "RowItem4"), "ButtonBuy");
    EXPECT_EQ(Modules::totalCoin, coins - 2000);
    EXPECT_EQ(Modules::totalHeadStart, headStarts + 1);
}

TEST_F(ShopPageTest, TheRunsHeadStartButtonIsPadlockedWhileTheHoverbikeIsForbidden) {
    Modules::totalHeadStart = 2;
    Modules::totalScoreBooster = 0;
    Modules::gameGuide = "NO";
    Frames(30);
    page->ClickPlayGame(false);
    for (int i = 0; i < 6 * 60 && Modules::statusGame != StatusGame::play; ++i)
        Frames(1);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    Frames(30);
    GameObject* button = Modules::GetChildObject(page->containButtonBuy.get(), "headStart");
    ASSERT_TRUE(button);
    GameObject* lock = Modules::GetChildObject(button, "IconLock");
    ASSERT_TRUE(lock);
    // The lock is checked straight after this call with no frame in between, so the button has to
    // follow the change at once. Both the lock's own image and its "Padlock" child must switch.
    Modules::SetAllowHoverbike(false);
    EXPECT_TRUE(lock->GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(Modules::GetChildObject(lock, "Padlock")->activeSelf());
    Press(page->containButtonBuy.get(), "headStart");
    EXPECT_EQ(Modules::totalHeadStart, 2) << "a padlocked head start is not spent";

    Modules::SetAllowHoverbike(true);
    EXPECT_FALSE(lock->GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(Modules::GetChildObject(lock, "Padlock")->activeSelf());
    // The same press now spends one: the total goes from 2 to 1, and the number on the button must
    // follow.
    Press(page->containButtonBuy.get(), "headStart");
    EXPECT_EQ(Modules::totalHeadStart, 1);
    GameObject* number = Modules::GetChildObject(button, "Number");
    EXPECT_EQ(number->GetComponent<engine::Text>()->text(), "1");
}

// Every label of both tabs, the notes of opened rows included, fits its box in every language.
TEST_F(ShopPageTest, EveryShopLabelFitsInEveryLanguage) {
    // Large totals make the number labels long, which is the hard case for fitting.
    Modules::totalCoin = 2000000;
    Modules::totalScore = 9999999;
    Frames(30);
    page->ButtonShopClick();
    game::PageShopItems* shop = Shop();
    ASSERT_TRUE(shop);
    // The page normally shows one tab at a time; both are switched on so one pass can measure the
    // labels of both.
    for (auto* panel : {&shop->panelBuyItem, &shop->panelUpgrades})
        (*panel)->SetActive(true);
    for (auto* list : {&shop->listSingleItems, &shop->listUpgradeItems}) {
        // Gives the rows the size of an opened row, so their notes are measured with the room they
        // have when open.
        for (const auto& row : *list)
            row->GetComponent<engine::RectTransform>()->SetSizeDelta({440, 160});
    }
    for (int language = 0; language < AllLanguages::Count(); ++language) {
        Modules::indexLanguage = language;
        // Runs the page's start again after the language index changed, so its labels are written
        // in the new language. The panels are switched on again afterwards, so the check does not
        // depend on which tab it leaves open.
        shop->CallStart();
        for (auto* panel : {&shop->panelBuyItem, &shop->panelUpgrades})
            (*panel)->SetActive(true);
        Frames(40);
        for (engine::Text* text : page->containShopItem->GetComponentsInChildren<engine::Text>()) {
            // Overflow gives an empty string for a label that fits; otherwise its text appears in
            // the failure message.
            EXPECT_EQ(Overflow(*text), "") << AllLanguages::listLangShort[language] << " "
                                           << text->gameObject().name << ": " << text->text();
        }
    }
}

}  // namespace
