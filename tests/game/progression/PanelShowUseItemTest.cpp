/*
 * Checks how the timer panels of running items take a slot, count down, close and let the panels
 * above them drop. Slot choice and run time are tested as plain functions of Modules. The other
 * panel tests open panels through Modules::SetPanelShowItem or hero->UseSkis, step the scene and
 * read the result from the panels under the holder. Even slots form the left column and odd slots
 * the right one, with rows 60 apart. Modules keeps the shared state in statics, so the fixture
 * sets it before a test opens its first panel.
 */
#include <vector>

#include "content/ui/ItemPanels.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/progression/ButtonItemBuy.h"
#include "game/progression/PanelShowUseItem.h"
#include "game/run/hero/HeroFixture.h"

namespace hero_test {
namespace {

using game::PanelShowUseItem;
using game::TypeItems;

struct SlotCase {
    std::vector<int> used;
    // When set, even slots are passed over: {0, 2, 4} gives 1 and {3, 1} gives 5. When clear, both
    // columns compete, so {0, 2, 1} gives 3. The order of the used slots does not matter.
    bool rightOnly;
    int slot;
};

class FreeSlot : public ::testing::TestWithParam<SlotCase> {};

TEST_P(FreeSlot, SmallestFreeSlotOfTheColumnsInUse) {
    EXPECT_EQ(Modules::FreeItemSlot(GetParam().used, GetParam().rightOnly), GetParam().slot);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeSlot,
                         ::testing::Values(SlotCase{{}, false, 0}, SlotCase{{}, true, 1},
                                           SlotCase{{3, 1}, true, 5}, SlotCase{{1, 3}, false, 0},
                                           SlotCase{{0, 2, 1}, false, 3},
                                           SlotCase{{0, 2, 4}, true, 1}));

struct DurationCase {
    TypeItems kind;
    // Points at the Modules static that lengthens this kind, so one test body can set a different
    // level for each case.
    int* level;
    int setLevel;
    engine::Vector2 range;
};

class Duration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(Duration, BaseRangeLengthenedByTheUpgrade) {
    const DurationCase& c = GetParam();
    // The level is a static shared with later tests, so it is put back as soon as the range has
    // been read.
    const int saved = *c.level;
    *c.level = c.setLevel;
    const engine::Vector2 range = Modules::GetTimeItemUse(c.kind);
    *c.level = saved;
    EXPECT_FLOAT_EQ(range.x, c.range.x);
    EXPECT_FLOAT_EQ(range.y, c.range.y);
}

// The expected ranges fit 3 seconds per level on top of a base: sneaker at level 4 is 5 to 10 plus
// 12, giving 17 to 22, and hoverboard at level 10 is 10 to 12 plus 30, giving 40 to 42. The key
// case shows that a key's time follows levelUpgradeSkis too.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Duration,
    ::testing::Values(DurationCase{TypeItems::sneaker, &Modules::levelUpgradePower, 4, {17, 22}},
                      DurationCase{TypeItems::magnet, &Modules::levelUpgradeMagnet, 0, {5, 10}},
                      DurationCase{TypeItems::hoverboard, &Modules::levelUpgradeSkis, 10, {40, 42}},
                      DurationCase{TypeItems::key, &Modules::levelUpgradeSkis, 1, {13, 15}}));

// The run HUD's holder of timer panels, with the hero riding.
class PanelTest : public HeroTest {
protected:
    PanelTest() {
        game::InstallModulesHooks();
        Modules::mainCharacter = heroObject;
        // Stock of either run-start item moves new panels to the right column, so both counts
        // start at zero and a test that wants the right column raises one itself.
        Modules::totalHeadStart = Modules::totalScoreBooster = 0;
        // Level zero keeps the board's time within 10 to 12 seconds, which the run-out test relies
        // on for its frame count.
        Modules::levelUpgradeSkis = 0;
        GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        holder = scene.CreateGameObject("ContainMesItems", canvas);
        holder->AddComponent<engine::RectTransform>();
        Modules::containMesItems = holder;
        Modules::panelShowEatItemsLeft = content::ItemPanelPrefab(true);
        Modules::panelShowEatItemsRight = content::ItemPanelPrefab(false);
    }
    ~PanelTest() override {
        // The statics outlive this fixture, so the holder and the hooks are let go here, before
        // the base class is torn down.
        Modules::containMesItems.reset();
        Modules::hooks = {};
    }

    // Lists live panels in child order, which is the order they were opened in, so tests can index
    // them. A closed panel may still hang under the holder until its destruction is carried out,
    // hence the pending check.
    std::vector<PanelShowUseItem*> Panels() const {
        std::vector<PanelShowUseItem*> out;
        for (engine::Transform* child : holder->transform().children())
            if (!child->gameObject().isPendingDestroy())
                if (auto* panel = child->gameObject().GetComponent<PanelShowUseItem>())
                    out.push_back(panel);
        return out;
    }
    static engine::Vector2 At(const PanelShowUseItem& panel) {
        return panel.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
    }
    // One step is 0.02 s, so 50 steps make a second of game time.
    void Steps(int n) { Frames(n, 0.02); }

    GameObject* holder = nullptr;
};

TEST_F(PanelTest, FirstPanelGoesLeftWithoutStockAndRightWithIt) {
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);
    // Raised between the two calls: the hoverboard was placed with no stock and got slot 0, while
    // the magnet now has to go right and gets slot 1.
    Modules::totalHeadStart = 1;
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    const auto panels = Panels();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->numberSlot, 0);
    EXPECT_FLOAT_EQ(At(*panels[0]).x, -490);
    EXPECT_EQ(panels[1]->numberSlot, 1);
    EXPECT_FLOAT_EQ(At(*panels[1]).x, 250);
    // 60 steps are 1.2 s, enough for the slide to end at the bottom row and for the panel to
    // report itself settled.
    Steps(60);
    EXPECT_FLOAT_EQ(At(*panels[0]).y, 0);
    EXPECT_TRUE(panels[0]->settled());
}

TEST_F(PanelTest, BoardPanelShowsTheBoardsLeft) {
    Modules::totalSkis = 4;
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);
    GameObject* number = Modules::GetChildObject(&Panels().front()->gameObject(), "Number");
    // The panel shows one less than the stock set above: 4 boards read as 3.
    EXPECT_EQ(number->GetComponent<engine::Text>()->text(), "3");
}

TEST_F(PanelTest, SameKindRestartsItsPanel) {
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);
    Steps(100);
    PanelShowUseItem* panel = Panels().front();
    ASSERT_GT(panel->runTimeCool, 0);
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);
    // The second call must reuse the open panel, which also keeps the pointer taken above valid
    // for the next check. No step runs in between, so the count is exactly 0.
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(panel->runTimeCool, 0);
}

TEST_F(PanelTest, BoardPanelRunsOutAndEndsTheBoard) {
    hero->UseSkis();
    ASSERT_TRUE(Modules::useSkis);
    ASSERT_EQ(Panels().size(), 1u);
    Steps(30);
    ASSERT_EQ(hero->runFamily(), game::TypeAniRun::runSkis);
    EXPECT_TRUE(hero->IsItemPanelShowing(TypeItems::hoverboard));
    // At level zero the draw is at most 12 s, so 12 * 50 = 600 steps cover it whichever time was
    // drawn, and 30 more leave 0.6 s for closing.
    Steps(12 * 50 + 30);  // the longest draw, then the close
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_TRUE(Panels().empty());
    EXPECT_FALSE(hero->IsItemPanelShowing(TypeItems::hoverboard));
    EXPECT_EQ(Modules::GetChildObject(heroObject, "Skis"), nullptr);
    EXPECT_EQ(hero->runFamily(), game::TypeAniRun::runNormal);
}

// The board taking a hit or the chaser's catch closes the board's panel, and the closing panel
// ends the board; the panel of another item stays.
TEST_F(PanelTest, TheBoardLostToAHitOrACatchGoesWithItsPanel) {
    // Both passes share one scene and one hero, so each has to leave no panel and no board behind
    // for the next.
    for (const bool catchByChaser : {false, true}) {
        SCOPED_TRACE(catchByChaser ? "catch" : "hit");
        Modules::statusGame = StatusGame::play;
        hero->UseSkis();
        Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
        Steps(30);
        ASSERT_TRUE(Modules::useSkis);
        if (catchByChaser) {
            // At distance 1 a slowing collision counts as a catch. The board absorbs it: the run
            // stays in play and the distance ends at 2, just as after a hit.
            Modules::distanceEnemy = 1;
            hero->ColliderObjectSlowSpeed();
        } else {
            hero->RebornSkis();
        }
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(Modules::distanceEnemy, 2);
        Steps(30);  // the close
        EXPECT_FALSE(Modules::useSkis);
        EXPECT_FALSE(hero->IsItemPanelShowing(TypeItems::hoverboard));
        EXPECT_TRUE(hero->IsItemPanelShowing(TypeItems::magnet));
        EXPECT_EQ(Modules::GetChildObject(heroObject, "Skis"), nullptr);
        EXPECT_EQ(hero->runFamily(), game::TypeAniRun::runNormal);
        // Closes the surviving magnet panel by hand, so the second pass opens a new one instead of
        // restarting this one.
        hero->RemoveProgress(TypeItems::magnet);
        Steps(30);
        ASSERT_TRUE(Panels().empty());
    }
}

TEST_F(PanelTest, CountsOnlyInPlayOutsideFlights) {
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);
    Modules::SetPanelShowItem(TypeItems::jetpack, nullptr);
    // During a rocket flight the hoverboard's count stands still while the jetpack's own panel
    // goes on. runTimeCool grows by one per step, so ten steps give 10.
    Modules::useRocket = true;
    Steps(10);
    const auto panels = Panels();
    EXPECT_EQ(panels[0]->runTimeCool, 0);
    EXPECT_EQ(panels[1]->runTimeCool, 10);
}

TEST_F(PanelTest, ClosingDropsTheHigherPanelsOfItsColumn) {
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);  // slot 0
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);      // slot 1
    Modules::SetPanelShowItem(TypeItems::sneaker, nullptr);     // slot 2
    Modules::SetPanelShowItem(TypeItems::xpoint, nullptr);      // slot 3
    Steps(60);
    auto panels = Panels();
    ASSERT_EQ(panels.size(), 4u);
    EXPECT_FLOAT_EQ(At(*panels[2]).y, 60);
    // Closing slot 0 frees the bottom of the left column. The sneaker goes from slot 2 to 0, thus
    // from height 60 to 0, while slots 1 and 3 keep their places.
    hero->RemoveProgress(TypeItems::hoverboard);
    Steps(60);
    // Read again because the earlier list still points at the panel that has just been destroyed.
    panels = Panels();
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels[0]->codeItemNow, TypeItems::magnet);
    EXPECT_EQ(panels[0]->numberSlot, 1);
    EXPECT_EQ(panels[1]->codeItemNow, TypeItems::sneaker);
    EXPECT_EQ(panels[1]->numberSlot, 0);
    EXPECT_FLOAT_EQ(At(*panels[1]).y, 0);
    EXPECT_EQ(panels[2]->numberSlot, 3);  // the other column stays
    EXPECT_FLOAT_EQ(At(*panels[2]).y, 60);
}

TEST_F(PanelTest, RestartOfTheRunRemovesThePanels) {
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);
    Modules::ResetGame();
    Steps(1);
    EXPECT_TRUE(Panels().empty());
    Modules::statusGame = StatusGame::play;
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    ASSERT_EQ(Panels().size(), 1u);
    // Slot 0 again shows that the removed panel no longer holds its place.
    EXPECT_EQ(Panels().front()->numberSlot, 0);
}

TEST_F(PanelTest, FinishedRunTakesThePanelsWithoutEndingItems) {
    hero->UseSkis();
    Modules::statusGame = StatusGame::over;
    // A single step is enough here: the panels go without the closing slide, and without the
    // closing that would end the board, so useSkis stays set.
    Steps(1);
    EXPECT_TRUE(Panels().empty());
    EXPECT_TRUE(Modules::useSkis);
}

// The head-start button under a roof: locked while the hoverbike is forbidden.
TEST_F(PanelTest, ForbiddenHoverbikeLocksTheHeadStartButton) {
    GameObject* buttons = scene.CreateGameObject("ContainButtonBuy");
    Modules::containButtonBuy = buttons;
    GameObject* headStart = scene.CreateGameObject("HeadStart", buttons);
    headStart->AddComponent<game::ButtonItemBuy>()->codeItem = "headStart";
    GameObject* lock = scene.CreateGameObject("IconLock", headStart);
    auto* lockImage = lock->AddComponent<engine::Image>();
    // The lock has two parts to switch, the image's enabled flag and the active flag of its
    // children, so the test watches one of each.
    GameObject* mark = scene.CreateGameObject("Mark", lock);
    GameObject* booster = scene.CreateGameObject("Booster", buttons);
    booster->AddComponent<game::ButtonItemBuy>()->codeItem = "scoreBooster";
    GameObject* boosterMark = scene.CreateGameObject("Mark", scene.CreateGameObject("IconLock", booster));
    Modules::allowUseHoverbike = true;
    Modules::SetAllowHoverbike(false);
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_TRUE(lockImage->enabled());
    EXPECT_TRUE(mark->activeSelf());
    Modules::SetAllowHoverbike(true);
    EXPECT_FALSE(lockImage->enabled());
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_TRUE(boosterMark->activeSelf());  // untouched: only the head start needs the bike
    // The fixture does not clear this static, so the test does it itself before the scene goes.
    Modules::containButtonBuy.reset();
}

}  // namespace
}  // namespace hero_test
