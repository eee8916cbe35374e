/*
 * Checks what the shop's rows charge, refuse and save. Upgrade rows pair an UpgradesController,
 * which shows price and level, with a ButtonUpgradesItem that does the buying; single-use rows
 * have a ButtonBuyItem alone. A click compares coins with the price first and the cap second, then
 * changes the Modules totals and the labels, or shows a refusal for about a second. Reload reopens
 * the store and reads everything back, which proves that a purchase was saved and not just held in
 * memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/ButtonBuyItem.h"
#include "game/progression/ButtonUpgradesItem.h"
#include "game/progression/ShopItemCodes.h"
#include "game/progression/UpgradesController.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/state/StateFixture.h"
#include "game/ui/languages/AllLanguages.h"

namespace {

using engine::GameObject;
using game::AllLanguages;
using game::Modules;

// Language index 0 is English, the language the labels are compared in throughout these tests.
const std::string& English(const std::vector<std::string>& table) {
    return AllLanguages::Text(table, 0);
}

struct CostCase {
    int level;
    int cost;
};

class UpgradeCostTest : public ::testing::TestWithParam<CostCase> {};

TEST_P(UpgradeCostTest, DoublesFrom500UpTo256000) {
    EXPECT_EQ(game::UpgradeCost(GetParam().level, 256000), GetParam().cost);
}

// The price is 500 doubled once per level: level 8 gives 500 * 256 = 128000 and level 9 reaches
// the 256000 ceiling, where it stays. Level -4 is priced as level 0, and level 100000 checks that
// the doubling stops at the ceiling instead of overflowing an int.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradeCostTest,
                         ::testing::Values(CostCase{0, 500}, CostCase{1, 1000}, CostCase{8, 128000},
                                           CostCase{9, 256000}, CostCase{10, 256000},
                                           CostCase{-4, 500}, CostCase{100000, 256000}));

// A store on a fresh folder and a scene holding shop rows built as the layout builds them.
class ShopTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        prefs->SetInt("SaveVersionCode", Modules::versionCode);
        game::SaveLoadData::khoaBiMat = DeviceKey();
        scene.MakeCurrent();
        Modules::totalCoin = 0;
        Modules::totalSkis = 5;
        Modules::totalHeadStart = 3;
        Modules::totalScoreBooster = 0;
        // The levels are statics that earlier tests may have raised, and the expected prices start
        // from level 0.
        for (int* level : Levels())
            *level = 0;
        coin = Label(scene.CreateGameObject("TextCoin"));
    }
    void TearDown() override {
        // Both page pointers refer to objects of this test's scene, so they are cleared before it
        // goes.
        Modules::containShopItem = {};
        Modules::containOpenBox = {};
        StateFixture::TearDown();
    }

    // The order matters: the position in this list is the row's item code, so code 0 is the rocket
    // level and code 2 the magnet level.
    static std::vector<int*> Levels() {
        return {&Modules::levelUpgradeRocket, &Modules::levelUpgradePower,
                &Modules::levelUpgradeMagnet, &Modules::levelUpgradeXPoint,
                &Modules::levelUpgradeCable,  &Modules::levelUpgradeSkis};
    }

    engine::Text* Label(GameObject* o) {
        o->AddComponent<engine::RectTransform>();
        return o->AddComponent<engine::Text>();
    }

    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i)
            scene.Step(1.0 / 60);
    }

    // Row → "AllElements" → Buy button, as the button finds its row two levels up.
    struct UpgradeRow {
        game::UpgradesController* row;
        game::ButtonUpgradesItem* buy;
        engine::Image* pips;
    };
    // Makes a row with both components wired to the same cost and note labels, so a purchase
    // through the button shows in what the controller displays. The level must be set before this
    // call, because the price is written in the frame stepped at the end.
    UpgradeRow MakeUpgradeRow(int code) {
        GameObject* row = scene.CreateGameObject("RowUpgrade");
        GameObject* elements = scene.CreateGameObject("AllElements", row);
        GameObject* progress = scene.CreateGameObject("ProgressBox", elements);
        auto* pips = progress->AddComponent<engine::Image>();
        engine::Text* cost = Label(scene.CreateGameObject("TextCost", elements));
        engine::Text* note = Label(scene.CreateGameObject("TextError", elements));
        auto* controller = row->AddComponent<game::UpgradesController>();
        controller->codeItem = code;
        // The controller takes the image, whose fill shows the level, while the button below takes
        // the whole object, which it hides during a refusal.
        controller->progressBox = pips;
        controller->textCost = cost;
        controller->textNote = note;
        auto* buy =
            scene.CreateGameObject("ButtonBuy", elements)->AddComponent<game::ButtonUpgradesItem>();
        buy->codeItem = code;
        buy->progressBox = progress;
        buy->textCost = cost;
        buy->textNote = note;
        buy->textCoin = coin;
        Seconds(1.0 / 60);  // the row shows its price when first shown
        return {controller, buy, pips};
    }

    game::ButtonBuyItem* MakeSingleRow(int code, int price) {
        engine::Text* cost = Label(scene.CreateGameObject("TextCost"));
        // The price is handed over as the text of the cost label; no other field set here carries
        // it.
        cost->SetText(std::to_string(price));
        auto* buy = scene.CreateGameObject("ButtonBuy")->AddComponent<game::ButtonBuyItem>();
        buy->codeItem = code;
        buy->textCost = cost;
        buy->textNote = Label(scene.CreateGameObject("TextTotal"));
        buy->textCoin = coin;
        return buy;
    }

    // A new launch: the store reopened and every value read back from it.
    void Reload() {
        OpenStore();
        // Values are spoiled with -1 first, so a total that loading skips cannot pass as one that
        // was saved.
        Modules::totalCoin = -1;
        Modules::totalSkis = Modules::totalHeadStart = Modules::totalScoreBooster = -1;
        for (int* level : Levels())
            *level = -1;
        Modules::LoadDataSave();
    }

    engine::Scene scene;
    engine::Text* coin = nullptr;
};

TEST_F(ShopTest, The499CoinsRefuseTheFirstUpgradeAnd500BuyItLeavingNoneAndTheRowAt1000) {
    const UpgradeRow jetpack = MakeUpgradeRow(0);
    ASSERT_EQ(jetpack.row->textCost->text(), "500");
    EXPECT_FALSE(jetpack.buy->textNote->gameObject().activeSelf()) << "the note starts hidden";

    // One coin short of 500: nothing may change but the note, which takes the place of the pips.
    Modules::totalCoin = 499;
    jetpack.buy->ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeRocket, 0);
    EXPECT_EQ(Modules::totalCoin, 499);
    EXPECT_TRUE(jetpack.buy->textNote->gameObject().activeSelf());
    EXPECT_EQ(jetpack.buy->textNote->text(), English(AllLanguages::shopNotEnough));
    EXPECT_EQ(jetpack.buy->textNote->color(), jetpack.buy->colorError);
    EXPECT_FALSE(jetpack.pips->gameObject().activeSelf()) << "the refusal shows over the pips";
    // The refusal has to clear itself within 66 frames, bringing the pips back and hiding the
    // note.
    Seconds(1.1);
    EXPECT_TRUE(jetpack.pips->gameObject().activeSelf());
    EXPECT_FALSE(jetpack.buy->textNote->gameObject().activeSelf());

    // Exactly the price must be enough, and it leaves 0 coins.
    Modules::totalCoin = 500;
    jetpack.buy->ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeRocket, 1);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(coin->text(), "0");
    EXPECT_EQ(jetpack.row->textCost->text(), "1000");
    // The bar is filled by tenths, one per level: level 1 gives 0.1, and level 10 fills it.
    EXPECT_FLOAT_EQ(jetpack.pips->fillAmount(), 0.1f);

    Reload();
    EXPECT_EQ(Modules::levelUpgradeRocket, 1);
    EXPECT_EQ(Modules::totalCoin, 0);
}

TEST_F(ShopTest, LevelNineCosts256000AndLevelTenIsRefusedAsTopOrForCoins) {
    // Set before the row is made, so its first frame already shows the price for level 9.
    Modules::levelUpgradeMagnet = 9;
    const UpgradeRow magnet = MakeUpgradeRow(2);
    ASSERT_EQ(magnet.row->textCost->text(), "256000");
    Modules::totalCoin = 256000;
    magnet.buy->ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(magnet.row->textCost->text(), "256000") << "the top level keeps the last price";
    EXPECT_FLOAT_EQ(magnet.pips->fillAmount(), 1.0f);

    // With more coins than the last price, the level limit is what refuses. With 1000 coins
    // further down, the coins refuse first, although the level is still at its top.
    Modules::totalCoin = 300000;
    magnet.buy->ButtonClick();
    EXPECT_EQ(magnet.buy->textNote->text(), English(AllLanguages::shopMaxLevel));
    EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
    EXPECT_EQ(Modules::totalCoin, 300000);
    // Lets the first refusal run out, so the next note is not mixed up with it.
    Seconds(1.1);
    Modules::totalCoin = 1000;
    magnet.buy->ButtonClick();
    EXPECT_EQ(magnet.buy->textNote->text(), English(AllLanguages::shopNotEnough));
    EXPECT_EQ(Modules::totalCoin, 1000);
}

TEST_F(ShopTest, EachUpgradeRaisesItsOwnLevelOnly) {
    const std::vector<int*> levels = Levels();
    for (int code = 0; code < static_cast<int>(levels.size()); ++code) {
        const UpgradeRow row = MakeUpgradeRow(code);
        // Each row is at level 0 when its turn comes, so 500 pays for exactly one step.
        Modules::totalCoin = 500;
        row.buy->ButtonClick();
        // Earlier rows keep the 1 they gained: after code 2, levels 0 to 2 are 1 and levels 3 to 5
        // are still 0. A button that raised the wrong level would break this pattern.
        for (int other = 0; other < static_cast<int>(levels.size()); ++other)
            EXPECT_EQ(*levels[other], other <= code ? 1 : 0) << "row " << code;
    }
    Reload();
    for (int* level : levels)
        EXPECT_EQ(*level, 1);
}

struct LimitCase {
    int code;
    int price;
    // The Modules total that a purchase raises; cap is the highest value it may reach.
    int* count;
    int cap;
};

// Takes the parameter interface alone, since ShopTest already brings in ::testing::Test and
// TestWithParam would add it a second time.
class SingleUseLimit : public ShopTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SingleUseLimit, TheLastOneBelowTheCapIsSoldAndTheNextRefused) {
    const LimitCase& c = GetParam();
    game::ButtonBuyItem* buy = MakeSingleRow(c.code, c.price);
    *c.count = c.cap - 1;
    // Coins for three purchases: after the first, two prices are left, so the second refusal can
    // only be due to the cap. For head starts that is 6000 coins, then 4000.
    Modules::totalCoin = 3 * c.price;
    buy->ButtonClick();
    EXPECT_EQ(*c.count, c.cap);
    EXPECT_EQ(Modules::totalCoin, 2 * c.price);
    EXPECT_EQ(buy->textNote->text(),
              English(AllLanguages::shopTotal) + " " + std::to_string(c.cap));

    buy->ButtonClick();
    EXPECT_EQ(*c.count, c.cap);
    EXPECT_EQ(Modules::totalCoin, 2 * c.price);
    EXPECT_EQ(buy->textNote->text(), English(AllLanguages::shopMaxNumber));
    // A cap refusal uses the same colour field as its warning, and the total line must return
    // afterwards in the label's original colour.
    EXPECT_EQ(buy->textNote->color(), buy->colorNotCoin);
    Seconds(1.1);
    EXPECT_EQ(buy->textNote->text(),
              English(AllLanguages::shopTotal) + " " + std::to_string(c.cap));
    EXPECT_EQ(buy->textNote->color(), buy->originColorNote);

    Reload();
    EXPECT_EQ(*c.count, c.cap);
    EXPECT_EQ(Modules::totalCoin, 2 * c.price);
}

INSTANTIATE_TEST_SUITE_P(Items, SingleUseLimit,
                         ::testing::Values(LimitCase{4, 2000, &Modules::totalHeadStart, 10},
                                           LimitCase{5, 1500, &Modules::totalScoreBooster, 7},
                                           LimitCase{2, 300, &Modules::totalSkis, 9999}));

TEST_F(ShopTest, CoinsAreCheckedBeforeTheCap) {
    game::ButtonBuyItem* buy = MakeSingleRow(4, 2000);
    Modules::totalHeadStart = 10;
    // The stock is full and the coins are one short, so both reasons apply, and the note tells
    // which check runs first.
    Modules::totalCoin = 1999;
    buy->ButtonClick();
    EXPECT_EQ(buy->textNote->text(), English(AllLanguages::shopNotEnough));
    EXPECT_EQ(Modules::totalHeadStart, 10);
    EXPECT_EQ(Modules::totalCoin, 1999);
}

TEST_F(ShopTest, AMysteryBoxIsPaidAndOpenedAtOnceOnTheBoxPageThatLeadsBackHere) {
    GameObject* shop = scene.CreateGameObject("PageShopItems");
    GameObject* box = scene.CreateGameObject("PageOpenMysteryBox");
    scene.CreateGameObject("MainCamera", box);
    // The box page starts closed, so its being active later shows that the purchase opened it.
    box->SetActive(false);
    Modules::containShopItem = shop;
    Modules::containOpenBox = box;
    int started = 0;
    // Stands in for the real opening: it counts the starts and checks that the camera found under
    // the box page is passed on.
    Modules::hooks.startPageOpenMysteryBox = [&](GameObject& camera) {
        EXPECT_EQ(camera.name, "MainCamera");
        ++started;
    };
    game::ButtonBuyItem* buy = MakeSingleRow(3, 500);
    // A refused box must leave the shop page open and must not start an opening.
    Modules::totalCoin = 499;
    buy->ButtonClick();
    EXPECT_EQ(buy->textNote->text(), English(AllLanguages::shopNotEnough));
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(shop->activeSelf());

    // 700 less the price of 500 leaves 200. The box is not stocked but opened within the click,
    // and nextPageOpenBox records the page to return to.
    Modules::totalCoin = 700;
    buy->ButtonClick();
    EXPECT_EQ(Modules::totalCoin, 200);
    EXPECT_EQ(Modules::nextPageOpenBox, "ShopItems");
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(started, 1);
    Reload();
    EXPECT_EQ(Modules::totalCoin, 200);
}

TEST_F(ShopTest, TheTotalLineCountsWhatIsHeldAndTheBoxSaysItOpensAtOnce) {
    Modules::totalSkis = 12;
    // The first argument is the item code and the second the language index. Skis show the number
    // held, while a box has no count to show, so its line is a fixed text.
    EXPECT_EQ(game::TotalLine(2, 0), English(AllLanguages::shopTotal) + " 12");
    EXPECT_EQ(game::TotalLine(3, 0), English(AllLanguages::shopUseRight));
    EXPECT_EQ(game::TotalLine(3, 6), AllLanguages::Text(AllLanguages::shopUseRight, 6));
}

}  // namespace
