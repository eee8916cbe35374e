/*
 * Tests what lies on the track for the hero to take: whether a spot shows, when its model is
 * revealed, what a touch counts, how magnets pull coins, the coin trail of a rocket flight and the
 * balloon ride. The usual path is to build a spot under the track, call CallStart to decide and
 * arm it, step once so that a near coin is revealed, then touch it. The order matters, since an
 * unrevealed coin cannot be taken or pulled. Counts, status and power flags live in the global
 * Modules, so the fixture sets shared counters to a known start.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "content/track/ItemModels.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "game/Game.h"
#include "support/TempDir.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/run/hero/HighItemsController.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/hero/MagnetController.h"
#include "game/run/hero/MoveToMagnet.h"
#include "game/run/hero/PlayParticle.h"
#include "game/state/ModelTemplate.h"

namespace hero_test {
namespace {

using game::ItemInformation;
using game::TypeItems;

// A hero scene with the pickup pools and the HUD coin counter bound.
class CollectTest : public HeroTest {
protected:
    // Clearing the mission and challenge strings matters to the tests: with no missions set, a
    // mission spot has nothing to offer, which one CallStart case expects.
    CollectTest() {
        Modules::coinPlayer = 0;
        Modules::reducedEffect = 0;
        Modules::dataMissionsUse.clear();
        Modules::dataChallengeUse.clear();
        Modules::mainCharacter = heroObject;
        pool = scene.CreateGameObject("PoolOthers");
        content::EquipPoolOthers(*pool);
        Modules::poolOthers = pool;
        coinText = scene.CreateGameObject("TextCoin")->AddComponent<engine::Text>();
        Modules::textCoinPlay = coinText;
        track = scene.CreateGameObject("Segment");
    }
    ~CollectTest() override {
        Modules::poolOthers.reset();
        Modules::textCoinPlay.reset();
        // TrailTest stores a callback here that captures the test object, so it must be emptied
        // before that object is gone.
        game::HighItemsController::lastSegment = {};
    }

    // The coin becomes a child of the track segment, which the pull tests rely on when they check
    // that it is handed back.
    GameObject* Coin(const Vector3& at) { return content::CoinSpot(*track, at, false); }

    // The model is the coin's first child, so the coin must have one. The coin object itself stays
    // active while its model is hidden.
    static bool Revealed(GameObject& coin) {
        return coin.transform().children().front()->gameObject().activeSelf();
    }

    // Calls the hero's trigger handler directly, so a pickup needs no overlap of colliders and the
    // object may be at any distance.
    void Touch(GameObject& object) {
        engine::OtherCollider other;
        other.gameObject = &object;
        hero->OnTriggerEnter(other);
    }

    /// Physics steps (one fixed step per 0.02 s frame).
    void Steps(int n) { Frames(n, 0.02); }

    GameObject* pool = nullptr;
    GameObject* track = nullptr;
    engine::Text* coinText = nullptr;
};

// guide, status, z, rocket and high are inputs of the decision, while name only labels a failure.
// percentShow is 100 or 0 in the table, which takes chance out of the result.
struct StartCase {
    const char* name;
    const char* guide;
    StatusGame status;
    float z;
    bool rocket;
    bool high;
    TypeItems kind;
    int percentShow;
    bool shown;
};

class CallStartCases : public CollectTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CallStartCases, DecidesWhetherTheSpotShows) {
    const StartCase& c = GetParam();
    Modules::gameGuide = c.guide;
    Modules::statusGame = c.status;
    Modules::useRocket = c.rocket;
    GameObject* spot = content::ItemSpot(*track, Vector3(0, 1, c.z), c.kind, c.high);
    auto* info = spot->GetComponent<ItemInformation>();
    info->percentShow = c.percentShow;
    info->CallStart();
    EXPECT_EQ(spot->activeSelf(), c.shown) << c.name;
    EXPECT_EQ(info->startNow, c.shown) << c.name;
}

// In the menu z 30 is still too near and 31 is far enough. While a rocket flies, a ground spot is
// refused and a high one accepted at the same z of 40. The guide row is refused although the run
// is in play and the spot is far off.
const StartCase kStartCases[] = {
    {"play", "NO", StatusGame::play, 5, false, false, TypeItems::key, 100, true},
    {"guide", "YES", StatusGame::play, 40, false, false, TypeItems::key, 100, false},
    {"menu near", "NO", StatusGame::menu, 30, false, false, TypeItems::key, 100, false},
    {"menu far", "NO", StatusGame::menu, 31, false, false, TypeItems::key, 100, true},
    {"balloon near", "NO", StatusGame::flyScene, 10, false, false, TypeItems::key, 100, false},
    {"bonus road near", "NO", StatusGame::bonusEffect, 10, false, false, TypeItems::key, 100,
     false},
    {"over", "NO", StatusGame::over, 40, false, false, TypeItems::key, 100, false},
    {"ground in flight", "NO", StatusGame::play, 40, true, false, TypeItems::key, 100, false},
    {"high in flight", "NO", StatusGame::play, 40, true, true, TypeItems::key, 100, true},
    {"mission without missions", "NO", StatusGame::play, 40, false, false, TypeItems::missions,
     100, false},
    {"never shown", "NO", StatusGame::play, 40, false, false, TypeItems::key, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Spots, CallStartCases, ::testing::ValuesIn(kStartCases));

// A letter spot offers the next letter still needed, with that letter's model.
TEST_F(CollectTest, LetterSpotTakesTheNextLetterAndItsModel) {
    GameObject* shelf = scene.CreateGameObject("Letters");
    GameObject* letterB = scene.CreateGameObject("B", shelf);
    letterB->AddComponent<game::ModelTemplate>()->prefab = {"LetterB", [](GameObject&) {}};
    Modules::dataChallengeUse = "ABC";
    Modules::listTextRequire = {"A", "B", "C"};
    Modules::listTextColect = {"A"};
    Modules::listChallenge = {{"A", nullptr}, {"B", letterB}};
    GameObject* spot = content::ItemSpot(*track, Vector3(0, 1, 40), TypeItems::challenge, false);
    auto* info = spot->GetComponent<ItemInformation>();
    info->CallStart();
    EXPECT_TRUE(spot->activeSelf());
    // Three letters are required and one is collected, so the offer is the entry at index 1.
    EXPECT_EQ(info->valueText, "B");
    EXPECT_EQ(info->indexText, 1);
    ASSERT_TRUE(info->meshShow);
    EXPECT_EQ(info->meshShow->name, "LetterB");
    Modules::listTextColect = {"A", "B"};  // C has no model record: nothing to offer
    info->CallStart();
    EXPECT_FALSE(spot->activeSelf());
    // These lists are global and would otherwise offer letters to spots in later tests.
    Modules::listChallenge.clear();
    Modules::listTextRequire.clear();
    Modules::listTextColect.clear();
}

// Uses two z values on either side of the reveal distance of 50. checkShowItems is the flag of a
// coin still waiting: set after CallStart and cleared by the step that reveals it.
TEST_F(CollectTest, AShownCoinHidesItsModelUntilItComesNear) {
    GameObject* coin = Coin(Vector3(0, 1, 60));
    auto* info = coin->GetComponent<ItemInformation>();
    info->CallStart();
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_TRUE(info->checkShowItems);
    EXPECT_FALSE(Revealed(*coin));
    Steps(1);
    EXPECT_FALSE(Revealed(*coin));  // z 60 > 50
    coin->transform().SetPosition(Vector3(0, 1, 45));
    Steps(1);
    EXPECT_TRUE(Revealed(*coin));
    EXPECT_FALSE(info->checkShowItems);
}

// Each flash travels with its coin; a coin taken frees its flash for the next reveal.
TEST_F(CollectTest, FlashesComeBackFromTakenCoins) {
    auto& effects = *pool->GetComponent<game::HighItemsController>();
    // Taking the number from the pool uses up every flash, so the extra coin can only flash if one
    // is freed.
    const int flashes = static_cast<int>(effects.listParCoins.size());
    std::vector<GameObject*> coins;
    for (int i = 0; i < flashes; ++i) {
        coins.push_back(Coin(Vector3(0, 1, 20 + i)));
        coins.back()->GetComponent<ItemInformation>()->CallStart();
    }
    Steps(1);
    for (GameObject* coin : coins)
        coin->SetActive(false);  // taken before their flashes end
    GameObject* next = Coin(Vector3(0, 1, 30));
    next->GetComponent<ItemInformation>()->CallStart();
    Steps(1);
    bool flashed = false;
    for (const auto& flash : effects.listParCoins)
        flashed |= flash->transform().parent() == &next->transform() &&
                   flash->GetComponent<engine::ParticleSystem>()->IsPlaying();
    EXPECT_TRUE(flashed);
}

TEST_F(CollectTest, ReusedSpotHidesItsModelAgain) {
    GameObject* coin = Coin(Vector3(0, 1, 20));
    coin->GetComponent<ItemInformation>()->CallStart();
    Steps(1);
    ASSERT_TRUE(Revealed(*coin));
    coin->transform().SetPosition(Vector3(0, 1, 80));
    coin->GetComponent<ItemInformation>()->CallStart();
    EXPECT_FALSE(Revealed(*coin));
}

// percentShow 0 forces the refusal, so CallStart turns to objectOther. It must activate the row
// and also start the spots inside it, or the coins there would show but stay unarmed.
TEST_F(CollectTest, NotShownSpotStartsItsAlternative) {
    GameObject* spot = content::ItemSpot(*track, Vector3(0, 1, 40), TypeItems::key, false);
    GameObject* row = scene.CreateGameObject("Row");
    row->transform().SetPosition(Vector3(0, 1, 40));
    GameObject* coin = content::CoinSpot(*row, Vector3(0), false);
    row->SetActive(false);
    auto* info = spot->GetComponent<ItemInformation>();
    info->percentShow = 0;
    info->objectOther = row;
    info->CallStart();
    EXPECT_FALSE(spot->activeSelf());
    EXPECT_TRUE(row->activeSelf());
    EXPECT_TRUE(coin->GetComponent<ItemInformation>()->startNow);
}

// The limit lies between the two positions: at z -9 the coin still stays active, at -10 the next
// step switches it off.
TEST_F(CollectTest, SpotLeftBehindHidesItself) {
    GameObject* coin = Coin(Vector3(0, 1, 5));
    coin->GetComponent<ItemInformation>()->CallStart();
    coin->transform().SetPosition(Vector3(0, 1, -9));
    Steps(1);
    EXPECT_TRUE(coin->activeSelf());
    coin->transform().SetPosition(Vector3(0, 1, -10));
    Steps(1);
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(CollectTest, UnrevealedCoinIsNotTaken) {
    GameObject* coin = Coin(Vector3(0, 1, 60));
    coin->GetComponent<ItemInformation>()->CallStart();
    // At z 60 the model is still hidden, so the touch changes neither the count nor the coin;
    // after the move and one step the same touch counts.
    Touch(*coin);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_TRUE(coin->activeSelf());
    coin->transform().SetPosition(Vector3(0, 1, 2));
    Steps(1);
    Touch(*coin);
    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_EQ(coinText->text(), "1");
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(CollectTest, CoinPickupPlaysASparkEffect) {
    GameObject* coin = Coin(Vector3(0, 1, 2));
    coin->GetComponent<ItemInformation>()->CallStart();
    Steps(1);
    Touch(*coin);
    auto& effects = *pool->GetComponent<game::HighItemsController>();
    // Counting across the pool shows that one pickup starts one effect, not several. In a fresh
    // pool it is the first effect, moved to the coin at z 2.
    int playing = 0;
    for (const auto& effect : effects.listParEatCoins)
        playing += effect->GetComponent<game::PlayParticle>()->IsPlay() ? 1 : 0;
    EXPECT_EQ(playing, 1);
    EXPECT_NEAR(effects.listParEatCoins.front()->transform().position().z, 2, 1e-4);
}

TEST_F(CollectTest, NothingIsTakenOutsidePlay) {
    GameObject* coin = Coin(Vector3(0, 1, 2));
    coin->GetComponent<ItemInformation>()->CallStart();
    // The coin is revealed first, so that only the status can be the reason for the refusal.
    Steps(1);
    Modules::statusGame = StatusGame::over;
    Touch(*coin);
    EXPECT_EQ(Modules::coinPlayer, 0);
}

TEST_F(CollectTest, KeyIsSavedWhenPickedUp) {
    // dir is declared before prefs, so it is destroyed after it and the folder outlives the
    // database object.
    TempDir dir;
    engine::Prefs prefs(dir / "prefs.db");
    engine::Prefs::SetMain(&prefs);
    Modules::totalKey = 4;
    GameObject* key = content::ItemSpot(*track, Vector3(0, 1, 2), TypeItems::key, false);
    key->GetComponent<ItemInformation>()->CallStart();
    // No step runs before this touch: unlike a coin, a key needs no reveal before it can be taken.
    Touch(*key);
    // prefs is a local, so the global pointer has to be cleared before it goes out of scope.
    engine::Prefs::SetMain(nullptr);
    EXPECT_EQ(Modules::totalKey, 5);
    EXPECT_EQ(prefs.GetString("SaveKey"), "5");
    EXPECT_FALSE(key->activeSelf());
}

// The run counts what the game's own wiring counts: a mission item and the next letter.
TEST_F(CollectTest, MissionItemsAndLettersTakenInARunCount) {
    TempDir dir;
    engine::Prefs prefs(dir / "prefs.db");
    engine::Prefs::SetMain(&prefs);
    // Puts in the game's own callbacks, which do the counting; they are static and are emptied
    // again at the end so that other tests run without them.
    game::InstallModulesHooks();
    Modules::dataMissionsUse = "2025-06-01;M07;2;5;0;500";
    Modules::ResetMissions();
    Modules::dataChallengeUse = "2025-06-01;C03;ABC;1;3,3";
    Modules::listTextRequire = {"A", "B", "C"};
    Modules::listTextColect = {"A"};
    GameObject* mission = content::ItemSpot(*track, Vector3(0, 1, 2), TypeItems::missions, false);
    Touch(*mission);
    GameObject* letter = content::ItemSpot(*track, Vector3(0, 1, 4), TypeItems::challenge, false);
    auto* info = letter->GetComponent<ItemInformation>();
    info->valueText = "B";
    info->indexText = 1;
    Touch(*letter);
    engine::Prefs::SetMain(nullptr);
    EXPECT_EQ(Modules::runItemMissions, 1);
    EXPECT_EQ(Modules::listTextColect, (std::vector<std::string>{"A", "B"}));
    HeroController::hooks = {};
    Modules::hooks = {};
    Modules::dataMissionsUse.clear();
    Modules::dataChallengeUse.clear();
    Modules::listTextRequire.clear();
    Modules::listTextColect.clear();
}

// A pulled coin.
GameObject* Pulled(GameObject* coin, GameObject& magnet) {
    // Attaches the pull directly, without a MagnetController, so the movement and its end are
    // tested apart from the rule that picks coins. The magnet passed in is only pointed to and may
    // vanish during the pull.
    coin->GetComponent<ItemInformation>()->CallStart();
    auto* pull = coin->AddComponent<game::MoveToMagnet>();
    pull->myMagnet = &magnet;
    pull->speedMove = 0.5f;
    pull->radiusEnd = 0.5f;
    return coin;
}

TEST_F(CollectTest, PulledCoinIsCountedOnce) {
    GameObject* coin = Coin(Vector3(0, 1, 3));
    coin->GetComponent<ItemInformation>()->CallStart();
    Steps(1);
    ASSERT_TRUE(Revealed(*coin));
    Pulled(coin, *heroObject);
    Steps(1);
    EXPECT_EQ(coin->transform().parent(), nullptr);  // off the track while pulled
    // A touch during the pull must not count, or the coin would be counted here and again on
    // arrival.
    Touch(*coin);
    EXPECT_EQ(Modules::coinPlayer, 0);
    Steps(20);
    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->transform().parent(), &track->transform());
    // Two more steps leave time for the pull component to be removed; the collider must be on
    // again for the coin's next use.
    Steps(2);
    EXPECT_EQ(coin->GetComponent<game::MoveToMagnet>(), nullptr);
    EXPECT_TRUE(coin->GetComponent<engine::Collider>()->enabled());
}

class PullEnds : public CollectTest, public ::testing::WithParamInterface<StatusGame> {};

// Leaving the run for the menu ends a pull as the end of the run does: nothing counts into
// the next run.
TEST_P(PullEnds, WhenTheRunEndsOrIsLeft) {
    GameObject* coin = Coin(Vector3(0, 1, 8));
    coin->GetComponent<ItemInformation>()->CallStart();
    Steps(1);
    Pulled(coin, *heroObject);
    Steps(1);
    // One step in the ended state has to finish the pull. The 40 steps back in play would
    // otherwise bring the coin to the hero and count it.
    Modules::statusGame = GetParam();
    Steps(1);
    Modules::statusGame = StatusGame::play;
    Steps(40);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->transform().parent(), &track->transform());
    EXPECT_FALSE(coin->GetComponent<ItemInformation>()->startNow);
}

INSTANTIATE_TEST_SUITE_P(States, PullEnds,
                         ::testing::Values(StatusGame::over, StatusGame::menu));

TEST_F(CollectTest, PullOfAVanishedTargetReleasesTheCoinUncounted) {
    GameObject* coin = Coin(Vector3(0, 1, 8));
    coin->GetComponent<ItemInformation>()->CallStart();
    Steps(1);
    GameObject* target = scene.CreateGameObject("Target");
    Pulled(coin, *target);
    Steps(1);
    scene.Destroy(target);
    Steps(3);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_TRUE(coin->GetComponent<engine::Collider>()->enabled());
}

struct MagnetCase {
    const char* name;
    game::TypeMagnet type;
    bool coinMagnet, sneakers;
    Vector3 coinAt;
    bool pulled;
};

class MagnetCases : public CollectTest, public ::testing::WithParamInterface<MagnetCase> {};

TEST_P(MagnetCases, PullsTheCoinsOfItsKind) {
    const MagnetCase& c = GetParam();
    heroObject->transform().SetPosition(Vector3(0, 2, 0));
    Modules::useMagnet = c.coinMagnet;
    Modules::usePower = c.sneakers;
    GameObject* holder = scene.CreateGameObject("Magnet");
    holder->transform().SetPosition(Vector3(0, 2, 0));
    auto* magnet = holder->AddComponent<game::MagnetController>();
    magnet->typeMagnet = c.type;
    GameObject* coin = Coin(c.coinAt);
    coin->GetComponent<ItemInformation>()->CallStart();
    Modules::statusGame = StatusGame::flyScene;  // keeps the hero still; the magnet scans anyway
    // Marks the coin as revealed by hand, since no step runs; a magnet skips coins that still wait
    // for their reveal.
    coin->GetComponent<ItemInformation>()->checkShowItems = false;
    for (engine::Transform* child : coin->transform().children())
        child->gameObject().SetActive(true);
    // An old time below zero lets the single direct FixedUpdate call scan without waiting.
    magnet->oldTime = -1;
    magnet->FixedUpdate();
    EXPECT_EQ(coin->GetComponent<game::MoveToMagnet>() != nullptr, c.pulled) << c.name;
}

// The holder is at (0, 2, 0). Sneakers take x 0.4 but not 0.6, z -1 but not 1, and y 1 but not 3;
// the coin magnet reaches x 5 and z 4. When several are on, one kind works: the coin magnet goes
// before the sneakers, and both go before the board, which pulls only in the row with both flags
// off.
const MagnetCase kMagnetCases[] = {
    {"coin magnet, any lane", game::TypeMagnet::magnet, true, false, {5, 1, 4}, true},
    {"sneakers, own lane behind and under", game::TypeMagnet::sneaker, false, true,
     {0.4f, 1, -1}, true},
    {"sneakers, lane beside", game::TypeMagnet::sneaker, false, true, {0.6f, 1, -1}, false},
    {"sneakers, ahead", game::TypeMagnet::sneaker, false, true, {0, 1, 1}, false},
    {"sneakers, above", game::TypeMagnet::sneaker, false, true, {0, 3, -1}, false},
    {"sneakers idle under the coin magnet", game::TypeMagnet::sneaker, true, true, {0, 1, -1},
     false},
    {"board, own lane", game::TypeMagnet::hoverboard, false, false, {0, 1, -1}, true},
    {"board idle under sneakers", game::TypeMagnet::hoverboard, false, true, {0, 1, -1}, false},
    {"board idle under the coin magnet", game::TypeMagnet::hoverboard, true, false, {0, 1, -1},
     false},
};

INSTANTIATE_TEST_SUITE_P(Kinds, MagnetCases, ::testing::ValuesIn(kMagnetCases));

TEST_F(CollectTest, MagnetIgnoresUnrevealedCoins) {
    Modules::useMagnet = true;
    auto* magnet = heroObject->AddComponent<game::MagnetController>();
    GameObject* coin = Coin(Vector3(0, 1, 60));
    coin->GetComponent<ItemInformation>()->CallStart();
    coin->transform().SetPosition(Vector3(0, 1, 4));  // near, but the reveal has not run yet
    magnet->oldTime = -1;
    magnet->FixedUpdate();
    EXPECT_EQ(coin->GetComponent<game::MoveToMagnet>(), nullptr);
}

// The trail of a flight, with a segment that carries the coins towards the hero.
class TrailTest : public CollectTest {
protected:
    TrailTest() {
        game::HighItemsController::lastSegment = [this] { return track; };
        generator = pool->GetComponent<game::HighItemsController>();
        Modules::useRocket = true;
        heroObject->SetActive(false);  // the trail alone; nothing takes its coins
    }
    // Each step moves the segment one unit, so coins riding on it need five steps for one spacing
    // of 5.
    void Travel(int steps) {
        for (int i = 0; i < steps; ++i) {
            track->transform().Translate(Vector3(0, 0, -1));
            Steps(1);
        }
    }
    std::vector<Vector3> ActiveCoins() const {
        std::vector<Vector3> out;
        for (const auto& coin : generator->listCoins)
            if (coin->activeSelf())
                out.push_back(coin->transform().position());
        return out;
    }
    game::HighItemsController* generator = nullptr;
};

TEST_F(TrailTest, CoinsFollowOneLaneThenStepThroughAHalfWayCoin) {
    // A fixed seed makes the lane changes the same on every run.
    engine::Random::InitState(3);
    std::vector<float> xs;
    GameObject* last = nullptr;
    for (int i = 0; i < 400; ++i) {
        Travel(1);
        // oldIndexCoins is the slot of the coin placed last. A pointer equal to last means that no
        // new coin came in this step.
        GameObject* placed = generator->listCoins[generator->oldIndexCoins].get();
        if (placed == last || !placed->activeSelf())
            continue;
        const Vector3 at = placed->transform().position();
        EXPECT_NEAR(at.y, 27, 1e-4);
        EXPECT_NEAR(at.z, 50, 1e-4);
        if (last) {  // placed once the coin before has moved one spacing
            EXPECT_NEAR(last->transform().position().z, 45, 1e-3);
        }
        xs.push_back(at.x);
        last = placed;
    }
    ASSERT_GT(xs.size(), 70u);
    // run counts the coins in the current lane. For x values 0, 0, 2.5, 5 the loop stops at 2.5,
    // takes from as 0 and to as 5, and checks a lane width of 5 with the coin at its middle.
    int run = 1;
    int changes = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        if (std::abs(xs[i] - xs[i - 1]) < 1e-4f) {
            ++run;
            continue;
        }
        // Leaving a lane: exactly one coin half-way to a neighbouring lane, then that lane.
        EXPECT_GE(run, 13) << "coin " << i;
        EXPECT_LE(run, 29) << "coin " << i;
        ASSERT_LT(i + 1, xs.size());
        EXPECT_NEAR(std::abs(xs[i]), 2.5f, 1e-4) << "coin " << i;
        const float from = xs[i - 1], to = xs[i + 1];
        EXPECT_NEAR(std::abs(to - from), 5, 1e-4) << "coin " << i;
        EXPECT_NEAR(xs[i], (from + to) / 2, 1e-4) << "coin " << i;
        ++changes;
        ++i;
        run = 1;
    }
    // 400 steps at five a coin give about 80 coins. At most 29 in a lane and one half-way coin
    // make 30 per change, so at least two changes fit.
    EXPECT_GE(changes, 2);
}

TEST_F(TrailTest, EndOfFlightHidesTheTrail) {
    Travel(30);
    // Without coins showing first, the check for an empty trail would prove nothing.
    ASSERT_FALSE(ActiveCoins().empty());
    Modules::useRocket = false;
    Steps(1);
    EXPECT_TRUE(ActiveCoins().empty());
    EXPECT_TRUE(generator->lockAllItem);
}

TEST_F(TrailTest, WaitsUntilTheLastCoinHasMovedASpacing) {
    // Nothing carries the coins: the first one never moves, so no second one comes.
    game::HighItemsController::lastSegment = {};
    Steps(10);
    EXPECT_EQ(ActiveCoins().size(), 1u);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

// Walks the whole scene with its own stack instead of recursion, on a copy of the root list. An
// object due for destruction is skipped with all its children; whether an object is active makes
// no difference.
int LiveNamed(Scene& scene, const std::string& name) {
    int n = 0;
    std::vector<GameObject*> open = scene.roots();
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        if (o->isPendingDestroy())
            continue;
        n += o->name == name;
        for (Transform* child : o->transform().children())
            open.push_back(&child->gameObject());
    }
    return n;
}

// The balloon the hero lands with is left on the track for a moment; whatever ends the run in
// that moment (a crash, a restart, a stop) must not leave it there for good: the track's
// pieces go back to the pool and come round again, and so would the balloon, one more a ride.
class LandedBalloon : public CollectTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LandedBalloon, GoesAwayEvenWhenTheRunEndsRightAfterTheTouchDown) {
    const std::string end = GetParam();
    // Three rides share one scene, so a balloon left behind by one ride would raise the count in
    // the next above 1.
    for (int ride = 1; ride <= 3; ++ride) {
        SCOPED_TRACE(ride);
        Modules::statusGame = StatusGame::play;
        GameObject* spot = content::ItemSpot(*track, Vector3(0, 1, 0), TypeItems::balloon, false);
        spot->GetComponent<ItemInformation>()->CallStart();
        Touch(*spot);
        ASSERT_EQ(Modules::statusGame, StatusGame::flyScene);
        ASSERT_EQ(LiveNamed(scene, "HotAirBalloon"), 1) << "the hero rides its copy";
        GameObject* ground = GameObject::Find("Ground");
        ASSERT_NE(ground, nullptr);
        int frames = 0;
        // The balloon turning up under Ground marks the touch-down; the frame cap ends the wait if
        // it never comes.
        while (Modules::GetChildObject(ground, "HotAirBalloon") == nullptr && frames < 60 * 60) {
            Frames(1);
            ++frames;
        }
        ASSERT_NE(Modules::GetChildObject(ground, "HotAirBalloon"), nullptr)
            << "the balloon is left where the hero touched down";
        // The run is ended a few frames after the touch-down, inside the moment the balloon is
        // left standing. For "none" no branch runs and the balloon has to go by itself.
        Frames(6);
        if (end == "crash")
            hero->ColliderWithBarrier(game::TypeFalling::front);
        else if (end == "restart")
            hero->ReStart();
        else if (end == "stop")
            hero->SetStopGame();
        Frames(60 * 7 / 2);
        EXPECT_EQ(LiveNamed(scene, "HotAirBalloon"), 0) << "after " << end;
        hero->ReStart();
        Frames(30);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, LandedBalloon, ::testing::Values("none", "crash", "restart", "stop"));

}  // namespace
}  // namespace hero_test
