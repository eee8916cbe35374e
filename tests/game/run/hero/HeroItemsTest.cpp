/*
 * Checks what picking up an item does to the hero: the worn model, the timer panel, the multiplier
 * label, the speed, the body width and the saved stock. Most tests call RunFunctionItem through
 * Take, step the scene for some seconds and then compare Modules flags with counts of models and
 * panels. Gates and tunnel markers go through OnTriggerEnter instead. Item durations, counters and
 * templates are static, so the fixture sets up what it needs and restores the durations
 * afterwards. Several tests combine two items, since one may end, pause or restart the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "HeroFixture.h"
#include "content/hero/WornItems.h"
#include "content/track/ItemModels.h"
#include "content/ui/ItemPanels.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/run/hero/ItemInformation.h"
#include "game/state/ItemAddHero.h"
#include "game/state/ItemPanel.h"
#include "support/TempDir.h"

namespace hero_test {
namespace {

using game::ItemInformation;
using game::TypeItems;

// Models being removed at the end of the frame no longer count.
int CountNamed(GameObject& root, const std::string& name) {
    // Returning here leaves out the whole subtree, so a count is right straight after a removal,
    // without stepping a frame first.
    if (root.isPendingDestroy())
        return 0;
    int n = root.name == name ? 1 : 0;
    for (Transform* child : root.transform().children())
        n += CountNamed(child->gameObject(), name);
    return n;
}

// The hero of a run with the HUD's timer panels, multiplier label and "+N" holder, wearing the
// game's own worn-model templates.
class ItemsTest : public HeroTest {
protected:
    ItemsTest() {
        game::InstallModulesHooks();
        Modules::mainCharacter = heroObject;
        Modules::totalHeadStart = Modules::totalScoreBooster = 0;
        Modules::xPointPlayer = Modules::numberXpoint = 1;
        Modules::useXPoint = false;
        Modules::distanceEnemy = 1;
        // The destructor reads these back by index, so the order here must match: power, magnet,
        // rocket, multiplier, cable. Tests shorten the durations, and HeroTest does not reset
        // them.
        saved_ = {Modules::timeUsePower, Modules::timeUseMagnet, Modules::timeUseRocket,
                  Modules::timeUseXPoint, Modules::timeUseCable};
        for (int* level : {&Modules::levelUpgradePower, &Modules::levelUpgradeMagnet,
                           &Modules::levelUpgradeRocket, &Modules::levelUpgradeXPoint,
                           &Modules::levelUpgradeCable})
            *level = 0;
        GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        GameObject* holder = scene.CreateGameObject("ContainMesItems", canvas);
        holder->AddComponent<RectTransform>();
        Modules::containMesItems = holder;
        Modules::panelShowEatItemsLeft = content::ItemPanelPrefab(true);
        Modules::panelShowEatItemsRight = content::ItemPanelPrefab(false);
        label = scene.CreateGameObject("TextXPoint", canvas)->AddComponent<Text>();
        label->SetText("x1");
        Modules::textXPointPlay = label;
        popups = scene.CreateGameObject("ContainEffectAddPoint", canvas);
        Modules::containEffectAddPoint = popups;
        // A minimal pop-up template: a name and a function that fills the new object. The child
        // must be called "TextXPoint", the name PopupText looks for.
        Modules::panelEffectAddPoint = {"EffectAddPoint", [](GameObject& root) {
                                            root.scene()
                                                .CreateGameObject("TextXPoint", &root)
                                                ->AddComponent<Text>();
                                        }};
        Modules::itemShoeLeft = content::WornShoePrefab(true);
        Modules::itemShoeRight = content::WornShoePrefab(false);
        Modules::itemMagnet = content::WornMagnetPrefab();
        Modules::itemRocket = content::WornRocketPrefab();
        Modules::itemCable = content::WornCablePrefab();
    }
    ~ItemsTest() override {
        Modules::timeUsePower = saved_[0];
        Modules::timeUseMagnet = saved_[1];
        Modules::timeUseRocket = saved_[2];
        Modules::timeUseXPoint = saved_[3];
        Modules::timeUseCable = saved_[4];
        Modules::containMesItems.reset();
        Modules::textXPointPlay.reset();
        Modules::containEffectAddPoint.reset();
        Modules::panelEffectAddPoint = {};
        Modules::itemShoeLeft = Modules::itemShoeRight = Modules::itemMagnet =
            Modules::itemRocket = Modules::itemCable = {};
        Modules::hooks = {};
        Modules::statusGame = StatusGame::menu;
        Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket =
            Modules::useJumper = Modules::useCable = Modules::useBonus = Modules::useXPoint = false;
        Modules::speedAddMoreUse = 1;
        Modules::xPointPlayer = Modules::numberXpoint = 1;
    }

    // Applies the item directly at the hero's current x, without an object to run into. With
    // `useBuy` a booster takes effect at once; without it, it goes into stock.
    void Take(TypeItems kind, bool useBuy = false) { hero->RunFunctionItem(kind, X(), useBuy); }
    int Worn(const std::string& name) { return CountNamed(*heroObject, name); }
    int Panels(TypeItems kind) {
        int n = 0;
        for (game::ItemPanel* panel : Modules::ItemPanels())
            n += panel->ItemCode() == kind;
        return n;
    }
    std::string PopupText() {
        // The last child is taken as the newest pop-up. With no pop-up the result is an empty
        // string, so a comparison with "+1" fails instead of crashing.
        const auto& children = popups->transform().children();
        if (children.empty())
            return {};
        GameObject* text = Modules::GetChildObject(&children.back()->gameObject(), "TextXPoint");
        return text ? text->GetComponent<Text>()->text() : std::string();
    }
    float ColliderScaleX() { return ColliderTransform().localScale().x; }
    void Seconds(float s) { Frames(static_cast<int>(s * 60)); }

    Text* label = nullptr;
    GameObject* popups = nullptr;
    std::vector<Vector2> saved_;
};

TEST_F(ItemsTest, ASecondMagnetAddsNoModelAndOnlyRestartsItsTimer) {
    // Both values are equal, so the magnet lasts 2 s whichever of them is read. With the second
    // pickup at 1.5 s it must still run at 3 s, which is 1.5 s after the restart, and be over at
    // 4.5 s.
    Modules::timeUseMagnet = {2, 2};
    Take(TypeItems::magnet);
    ASSERT_EQ(Worn("Magnet"), 1);
    Seconds(1.5f);
    Take(TypeItems::magnet);
    EXPECT_EQ(Worn("Magnet"), 1);
    EXPECT_EQ(Panels(TypeItems::magnet), 1);
    Seconds(1.5f);  // 3 s after the first: only the restart keeps it going
    EXPECT_TRUE(Modules::useMagnet);
    Seconds(1.5f);
    EXPECT_FALSE(Modules::useMagnet);
    EXPECT_EQ(Worn("Magnet"), 0);
}

TEST_F(ItemsTest, ASecondMultiplierKeepsTwoAndItsEndDropsWhatItAdded) {
    Take(TypeItems::xpoint);
    EXPECT_EQ(PopupText(), "+1");
    Seconds(0.4f);
    EXPECT_EQ(label->text(), "x2");
    Take(TypeItems::xpoint);
    Seconds(0.4f);
    // A second multiplier while one is active must not double again, so the value stays at 2 and
    // does not become 4.
    EXPECT_EQ(Modules::xPointPlayer, 2);
    EXPECT_EQ(Panels(TypeItems::xpoint), 1);
    hero->RemoveXPointItem();
    EXPECT_EQ(Modules::xPointPlayer, 1);
    EXPECT_EQ(label->text(), "x1");
    hero->RemoveXPointItem();  // a second end changes nothing
    EXPECT_EQ(Modules::xPointPlayer, 1);
}

TEST_F(ItemsTest, ABoosterAtOneShowsPlusOneThenTwoAndAMultiplierDoublesItToFour) {
    Take(TypeItems::scoreBooster, true);
    EXPECT_EQ(PopupText(), "+1");
    EXPECT_EQ(label->text(), "x1") << "the label follows the pop-up";
    Seconds(0.4f);
    EXPECT_EQ(label->text(), "x2");
    // The multiplier adds as much as is already there. The booster made 1 into 2, so the pop-up
    // says +2 and the label reaches x4; ending the multiplier takes those 2 off again and leaves
    // the booster's x2.
    Take(TypeItems::xpoint);
    EXPECT_EQ(PopupText(), "+2");
    Seconds(0.4f);
    EXPECT_EQ(label->text(), "x4");
    hero->RemoveXPointItem();
    EXPECT_EQ(label->text(), "x2");
}

// `useBuy` is left false here, so the booster only raises the stock and the multiplier stays at 1.
TEST_F(ItemsTest, ABoosterPickedUpIsStockedNotUsed) {
    Take(TypeItems::scoreBooster);
    EXPECT_EQ(Modules::totalScoreBooster, 1);
    EXPECT_EQ(Modules::xPointPlayer, 1);
}

struct FlightCase {
    TypeItems kind;
    bool* flag;
    const char* model;
};

class TrampolineInFlight : public ItemsTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(TrampolineInFlight, EndsTheFlightAndJumpsAtOneAndAHalf) {
    const FlightCase& c = GetParam();
    // Measured before the flight, so the later check compares with the normal body. The jump must
    // end at exactly twice this width, neither narrowed by the ending flight nor widened twice,
    // which would give four times.
    const float widthBefore = ColliderScaleX();
    Take(c.kind);
    Frames(2);
    ASSERT_TRUE(*c.flag);
    ASSERT_EQ(Worn(c.model), 1);
    ASSERT_FLOAT_EQ(Modules::speedAddMoreUse, 2);
    Take(TypeItems::trampoline);
    EXPECT_FALSE(*c.flag);
    // The flag and the model go within the Take call, while the timer panel needs time to close
    // and is checked half a second later.
    EXPECT_EQ(Worn(c.model), 0);
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.5f);
    EXPECT_FLOAT_EQ(ColliderScaleX(), 2 * widthBefore) << "the jump keeps its own wide body";
    Seconds(0.5f);
    EXPECT_EQ(Panels(c.kind), 0) << "its timer panel closes";
    EXPECT_TRUE(Modules::useJumper) << "closing the flight's panel leaves the jump alone";
}

INSTANTIATE_TEST_SUITE_P(Flights, TrampolineInFlight,
                         ::testing::Values(FlightCase{TypeItems::jetpack, &Modules::useRocket,
                                                      "Rocket"},
                                           FlightCase{TypeItems::hoverbike, &Modules::useCable,
                                                      "Cable"}));

TEST_F(ItemsTest, TheFlyEffectWidensTheBodyAndItsEndRestoresIt) {
    const float before = ColliderScaleX();
    Take(TypeItems::trampoline);
    EXPECT_FLOAT_EQ(ColliderScaleX(), 2 * before);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.5f);
    hero->RemoveJumperItem(false);
    EXPECT_FLOAT_EQ(ColliderScaleX(), before);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
}

TEST_F(ItemsTest, ABalloonInAFlightEndsItAndHidesTheBoard) {
    hero->UseSkis();
    Seconds(1);
    ASSERT_TRUE(Modules::useSkis);
    Take(TypeItems::hoverbike);
    Frames(2);
    Take(TypeItems::balloon);
    EXPECT_FALSE(Modules::useCable);
    EXPECT_EQ(Worn("Cable"), 0);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    // The board is hidden, not taken off: the object must still be found under the hero, only
    // inactive.
    GameObject* board = Modules::GetChildObject(heroObject, "Skis");
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->activeSelf());
}

// A board or magnet running out during the ride changes the run clip the hero lands in, not
// the ride: a run clip played over the balloon's never ends and the ride stood still.
TEST_F(ItemsTest, AnItemRunningOutDuringABalloonRideLetsTheRideEnd) {
    for (const bool board : {true, false}) {
        SCOPED_TRACE(board ? "board" : "magnet");
        // Both passes use the same hero. If the board's ride failed to end, the status would still
        // be flyScene, so it is set back to give the magnet's pass a proper start.
        Modules::statusGame = StatusGame::play;
        if (board) {
            hero->UseSkis();
            Seconds(1);
            ASSERT_TRUE(Modules::useSkis);
        } else {
            Take(TypeItems::magnet);
        }
        Take(TypeItems::balloon);
        ASSERT_EQ(Modules::statusGame, StatusGame::flyScene);
        Frames(10);
        if (board)
            hero->RemoveSkisItem(true);
        else
            hero->RemoveMagnetItem(true);
        // Long enough for the whole ride. A ride that stood still would leave the status at
        // flyScene here.
        Seconds(40);
        EXPECT_EQ(Modules::statusGame, StatusGame::play) << "the ride ended and the run goes on";
        EXPECT_EQ(hero->runFamily(), game::TypeAniRun::runNormal);
    }
}

// The magnet's timer stands still while the hero flies; the jetpack's own runs and ends it.
TEST_F(ItemsTest, AMagnetKeepsItsTimeThroughAJetpackFlight) {
    // The magnet has 5 s and the jetpack 1 s. At 6 s after the pickup the magnet would be over if
    // the flight counted, but the flight and the fall took more than 1 s off the count. Another 6
    // s exceed whatever is left.
    Modules::timeUseMagnet = {5, 5};
    Modules::timeUseRocket = {1, 1};
    Take(TypeItems::magnet);
    Take(TypeItems::jetpack);
    Seconds(4.5f);
    EXPECT_FALSE(Modules::useRocket) << "the jetpack's own timer ran out and the hero fell";
    EXPECT_TRUE(Modules::useMagnet);
    Seconds(1.5f);
    EXPECT_TRUE(Modules::useMagnet) << "6 s after its pickup, the flight not counted";
    Seconds(6);
    EXPECT_FALSE(Modules::useMagnet);
    EXPECT_EQ(Worn("Magnet"), 0);
}

TEST_F(ItemsTest, AModelWithoutARecordForTheBodyIsNotWornButThePowerWorks) {
    // The two shoes fail in different ways. The left record names N02 with a bone the hero does
    // have, the right one names N01 with a bone that does not exist. Neither may leave a model
    // behind, while the power and its panel still start.
    Modules::itemShoeLeft = {"ShoeLeft", [](GameObject& root) {
                                 root.AddComponent<game::ItemAddHero>()->setupItem.push_back(
                                     {"N02", "FootL", {}, {}, {1, 1, 1}});
                             }};
    Modules::itemShoeRight = {"ShoeRight", [](GameObject& root) {
                                  root.AddComponent<game::ItemAddHero>()->setupItem.push_back(
                                      {"N01", "NoSuchBone", {}, {}, {1, 1, 1}});
                              }};
    Take(TypeItems::sneaker);
    EXPECT_TRUE(Modules::usePower);
    EXPECT_EQ(Worn("ShoeLeft"), 0);
    EXPECT_EQ(Worn("ShoeRight"), 0);
    EXPECT_EQ(Panels(TypeItems::sneaker), 1);
}

TEST_F(ItemsTest, SneakersAreWornOnTheFeetAndTakenOffWhenTheyEnd) {
    Modules::timeUsePower = {1, 1};
    Take(TypeItems::sneaker);
    GameObject* left = Modules::GetChildObject(heroObject, "ShoeLeft");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->transform().parent()->gameObject().name, "FootL");
    // 1.6 s is past the 1 s duration, with some room for the shoes to come off.
    Seconds(1.6f);
    EXPECT_FALSE(Modules::usePower);
    EXPECT_EQ(Worn("ShoeLeft") + Worn("ShoeRight"), 0);
}

TEST_F(ItemsTest, TheRewardBoxDoesNothingOffTheBonusRoad) {
    // Set to 1 and not 0, so that a reward as well as a reset would show. useBonus is false from
    // the fixture, which is what makes the box do nothing.
    Modules::totalKey = Modules::totalSkis = 1;
    Take(TypeItems::boxBonus);
    EXPECT_EQ(Modules::totalKey, 1);
    EXPECT_EQ(Modules::totalSkis, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(ItemsTest, TheRewardBoxOnTheRoadGrantsOneRewardAndDropsIntoTheSceneLeft) {
    // The order of declaration matters: locals are destroyed in reverse, so the preferences go
    // before the directory that holds their file. SetMain(nullptr) comes earlier still, so the
    // global pointer does not outlive the object.
    TempDir dir;
    engine::Prefs prefs(dir / "prefs.db");
    engine::Prefs::SetMain(&prefs);
    std::vector<int> scenes;
    HeroController::hooks.setNewScene = [&scenes](int s) { scenes.push_back(s); };
    for (int draw = 0; draw < 12; ++draw) {
        Modules::totalKey = Modules::totalSkis = Modules::totalHeadStart =
            Modules::totalScoreBooster = 0;
        Modules::statusGame = StatusGame::play;
        Modules::useBonus = true;
        Take(TypeItems::boxBonus);
        const std::vector<int> got = {Modules::totalKey, Modules::totalSkis,
                                      Modules::totalHeadStart, Modules::totalScoreBooster};
        // Keys, boards, head starts and boosters, in the order of `got`. The counters start each
        // draw at zero, so a match means exactly one reward was granted; which one is left to the
        // draw.
        const std::vector<std::vector<int>> rewards = {
            {15, 0, 0, 0}, {0, 15, 0, 0}, {0, 0, 10, 0}, {0, 0, 0, 7}};
        EXPECT_NE(std::find(rewards.begin(), rewards.end(), got), rewards.end());
        EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
        Seconds(0.2f);  // no cover to wait for
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_FALSE(Modules::useBonus);
        EXPECT_EQ(hero->laneNew(), 0);
        EXPECT_TRUE(hero->isFalling());
    }
    engine::Prefs::SetMain(nullptr);
    EXPECT_EQ(scenes, std::vector<int>(12, -1));
}

TEST_F(ItemsTest, TheDropFromTheRoadStartsAtHeightTwentyInTheCentreLane) {
    hero->MoveLeft(false);
    Seconds(0.5f);
    Modules::useBonus = true;
    hero->SetDownBonusRoad(0);
    // The two calls pass different arguments, and the second comes before a frame has run, so the
    // first drop is still pending.
    hero->SetDownBonusRoad(1);  // a second end while the first runs is ignored
    Frames(7);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // The hero had moved left for half a second, so x near 0 shows that the drop puts it back in
    // the centre. A height above 19 after 7 frames fits a fall that has just begun at 20.
    EXPECT_NEAR(X(), 0, 0.01f);
    EXPECT_GT(Y(), 19);
    EXPECT_TRUE(Modules::allowUseHoverbike);
}

TEST_F(ItemsTest, UnderARoofOffDefaultTheHeadStartLocksAndLeavingItUnlocks) {
    hero->ReStart();
    GameObject* roof = Box("Roof", Vector3(0, 10, 0), Vector3(20, 1, 20), "TKW-Barrier");
    // 31 frames are just over half a second, and the same wait follows each change of roof, so the
    // hero has time to notice it. The roof's underside is at y 9.5, far above the hero.
    Frames(31);
    EXPECT_FALSE(Modules::allowUseHoverbike);
    scene.Destroy(roof);
    Frames(31);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    // Placed only after the lock has been lifted. A roof on this layer that counted would set the
    // flag back to false.
    Box("Awning", Vector3(0, 10, 0), Vector3(20, 1, 20), "Default");
    Frames(31);
    EXPECT_TRUE(Modules::allowUseHoverbike) << "a roof on Default changes nothing";
}

TEST_F(ItemsTest, TunnelMarkersForbidAndAllowTheHoverbike) {
    // The order matters: the fixture starts with the hoverbike allowed, so the start marker has to
    // change the flag to false before the end marker can be seen to change it back.
    for (auto [kind, allowed] : {std::pair{TypeItems::startTunner, false},
                                 std::pair{TypeItems::endTunner, true}}) {
        GameObject* marker = scene.CreateGameObject("Marker");
        marker->AddComponent<ItemInformation>()->typeItem = kind;
        engine::OtherCollider other;
        other.gameObject = marker;
        hero->OnTriggerEnter(other);
        EXPECT_EQ(Modules::allowUseHoverbike, allowed);
        EXPECT_TRUE(marker->activeSelf()) << "markers stay";
    }
}

TEST_F(ItemsTest, AGateGoesBackUnderItsSegmentHiddenWhenTheCameraReturns) {
    GameObject* segment = scene.CreateGameObject("Segment");
    GameObject* gate = scene.CreateGameObject("Gate", segment);
    gate->transform().SetLocalPosition(Vector3(0, 0, 4));
    auto* info = gate->AddComponent<ItemInformation>();
    info->typeItem = TypeItems::nextGate;
    info->pointFllow = scene.CreateGameObject("PointFollow", gate);
    engine::OtherCollider other;
    other.gameObject = gate;
    hero->OnTriggerEnter(other);
    EXPECT_EQ(gate->transform().parent(), nullptr) << "left standing while the track moves";
    // The segment moves 30 back while the gate stands free. Putting the gate back must restore its
    // local z of 4; keeping its world position instead would give 4 + 30 = 34. The 2.2 s wait
    // covers the camera's return.
    segment->transform().SetPosition(Vector3(0, 0, -30));
    Seconds(2.2f);
    ASSERT_FALSE(gate->isPendingDestroy());
    EXPECT_EQ(gate->transform().parent(), &segment->transform());
    EXPECT_FLOAT_EQ(gate->transform().localPosition().z, 4);
    EXPECT_FALSE(gate->activeSelf());
}

struct FamilyCase {
    game::TypeAniRun without, with;
};

class MagnetFamily : public ItemsTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(MagnetFamily, AMagnetTakesTheRunToItsTwinAndItsEndBack) {
    // No magnet is picked up. The family is set directly, so only the switch from one clip family
    // to its twin and back is tested, without timers or models.
    hero->SetRunFamily(GetParam().without);
    hero->SetAniAddMagnet();
    EXPECT_EQ(hero->runFamily(), GetParam().with);
    hero->SetAniAddMagnet();
    EXPECT_EQ(hero->runFamily(), GetParam().with) << "a second magnet changes nothing";
    hero->SetAniRemoveMagnet();
    EXPECT_EQ(hero->runFamily(), GetParam().without);
}

INSTANTIATE_TEST_SUITE_P(
    Families, MagnetFamily,
    ::testing::Values(FamilyCase{game::TypeAniRun::runNormal, game::TypeAniRun::runMagnet},
                      FamilyCase{game::TypeAniRun::runSkis, game::TypeAniRun::runSkisMagnet},
                      FamilyCase{game::TypeAniRun::runRocket, game::TypeAniRun::runRocketMagnet},
                      FamilyCase{game::TypeAniRun::runCable, game::TypeAniRun::runCableMagnet}));

// runJumper has no magnet twin in the cases above, so adding a magnet must leave the family as it
// is.
TEST_F(ItemsTest, TheJumperFamilyIsLeftAloneByTheMagnet) {
    hero->SetRunFamily(game::TypeAniRun::runJumper);
    hero->SetAniAddMagnet();
    EXPECT_EQ(hero->runFamily(), game::TypeAniRun::runJumper);
}

// `total` points at the static counter itself, so the test can set it before the pickup and read
// the result after it.
struct StockCase {
    TypeItems kind;
    int* total;
    const char* key;
    int cap;
};

class StockPickup : public ItemsTest, public ::testing::WithParamInterface<StockCase> {};

TEST_P(StockPickup, IsSavedAtPickupAndCapped) {
    const StockCase& c = GetParam();
    TempDir dir;
    engine::Prefs prefs(dir / "prefs.db");
    engine::Prefs::SetMain(&prefs);
    *c.total = c.cap - 1;
    // The counter starts one below its cap. The first pickup reaches the cap and must already be
    // in the preferences under the key, as a string; the second must not pass it. For boosters
    // that is 6, then 7, then still 7.
    Take(c.kind);
    EXPECT_EQ(prefs.GetString(c.key), std::to_string(c.cap));
    Take(c.kind);
    engine::Prefs::SetMain(nullptr);
    EXPECT_EQ(*c.total, c.cap);
}

INSTANTIATE_TEST_SUITE_P(
    Stock, StockPickup,
    ::testing::Values(StockCase{TypeItems::hoverboard, &Modules::totalSkis, "SaveSkis", 9999},
                      StockCase{TypeItems::headStart, &Modules::totalHeadStart, "SaveHeadStart", 10},
                      StockCase{TypeItems::scoreBooster, &Modules::totalScoreBooster,
                                "SaveScoreBooster", 7}));

}  // namespace
}  // namespace hero_test
