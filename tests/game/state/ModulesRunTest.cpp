/*
 * Checks a run from its revives to its end: paid revives, the choice of the page that follows, the
 * reset to the menu, the sound pool with its coin pitch, and small helpers. The cases built on the
 * fixture set Modules' static fields, call into Modules and then read the fields, the saved values
 * or what the hooks logged. Hooks stand in for the hero, the chaser and the pages, so order can be
 * checked as well as outcome. Because the state is static, the fixture resets it before each of
 * its tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/state/CoinPitch.h"
#include "game/state/Modules.h"

using engine::GameObject;
using game::Modules;
using game::StatusGame;

class ModulesRunTest : public StateFixture {
protected:
    // khoaBiMat is set before anything is saved, since a value scrambled under one key reads back
    // as empty under another. ResetGame comes last so that it runs with the store, the key and the
    // scene in place.
    void SetUp() override {
        StateFixture::SetUp();
        game::SaveLoadData::khoaBiMat = DeviceKey();
        scene.MakeCurrent();
        Modules::ResetGame();
    }

    GameObject* Page(const char* name, engine::Ref<GameObject>& field) {
        GameObject* page = scene.CreateGameObject(name);
        scene.CreateGameObject("MainCamera", page);
        page->SetActive(false);
        field = page;
        return page;
    }

    engine::Scene scene;
};

// The price is 2 to the power of timeSaveMe, taken before it is raised: 7 - 1 = 6, 6 - 2 = 4, 4 -
// 4 = 0. The fourth costs 8, and with 7 keys it must change nothing.
TEST_F(ModulesRunTest, ReviveCostsDoubleEachTimeAndIsRefusedWhenKeysAreShort) {
    Modules::totalKey = 7;
    Modules::statusGame = StatusGame::over;
    const struct {
        int keysAfter;
        int timeSaveMe;
    } revives[] = {{6, 1}, {4, 2}, {0, 3}};  // 1, 2, then 4 keys; exactly enough leaves 0
    for (const auto& r : revives) {
        ASSERT_TRUE(Modules::HandleReborn());
        EXPECT_EQ(Modules::totalKey, r.keysAfter);
        EXPECT_EQ(Stored("SaveKey"), std::to_string(r.keysAfter));
        EXPECT_EQ(Modules::timeSaveMe, r.timeSaveMe);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(Modules::distanceEnemy, 2);
        Modules::statusGame = StatusGame::over;
    }

    Modules::totalKey = 7;  // the fourth revive costs 8
    Modules::SaveKey();
    bool heroTouched = false;
    Modules::hooks.heroReStart = [&](GameObject&) { heroTouched = true; };
    EXPECT_FALSE(Modules::HandleReborn());
    EXPECT_EQ(Modules::totalKey, 7);
    EXPECT_EQ(Stored("SaveKey"), "7");
    EXPECT_EQ(Modules::timeSaveMe, 3);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_FALSE(heroTouched);

    Modules::ResetGame();
    EXPECT_EQ(Modules::timeSaveMe, 0);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

// The hero stands at x = 5: Near is 30 away and Behind about 41 (10 across, 40 back), both inside
// 50, while Far at 75 is left out.
TEST_F(ModulesRunTest, ReviveClearsWhatLiesAroundTheHeroInOrder) {
    GameObject* hero = scene.CreateGameObject("Hero");
    hero->transform().SetPosition({5, 0, 0});
    Modules::mainCharacter = hero;
    Modules::totalKey = 1;
    Modules::speedGame = 0.5f;  // radius 100 x 0.5 = 50 around the hero
    auto place = [&](const char* name, engine::Vector3 at) {
        GameObject* o = scene.CreateGameObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<engine::BoxCollider>();
        return o;
    };
    place("Near", {5, 0, 30});
    place("Far", {5, 0, 80});
    place("Behind", {-5, 0, -40});
    std::vector<std::string> calls;
    Modules::hooks.heroResetItemUse = [&](GameObject&) { calls.push_back("resetItems"); };
    // Records whether the status was already play at this moment; restarting the hero while it is
    // still over would log the other text and fail the order check.
    Modules::hooks.heroReStart = [&](GameObject&) {
        calls.push_back(Modules::statusGame == StatusGame::play ? "restart after reborn"
                                                                : "restart too early");
    };
    // Neither hook is told which kind it gets: each object in reach goes to the barrier hook and
    // then to the item hook.
    Modules::hooks.clearBarrierOnReborn = [&](GameObject& o) {
        calls.push_back("barrier " + o.name);
    };
    Modules::hooks.clearItemOnReborn = [&](GameObject& o) { calls.push_back("item " + o.name); };
    Modules::hooks.restartChaser = [&] { calls.push_back("chaser"); };
    Modules::hooks.heroSetRunning = [&](GameObject&) { calls.push_back("run"); };

    ASSERT_TRUE(Modules::HandleReborn());
    EXPECT_EQ(calls, (std::vector<std::string>{"resetItems", "restart after reborn", "barrier Near",
                                               "item Near", "barrier Behind", "item Behind",
                                               "chaser", "run"}));
}

// Sets up a player with a best score of 500, 40 coins in stock and 25 from the run, plus three
// hidden pages whose start hooks log their name. The started list then shows which page was opened
// and that no second one was.
class GameOverTest : public ModulesRunTest {
protected:
    void SetUp() override {
        ModulesRunTest::SetUp();
        main = scene.CreateGameObject("MainGame");
        Modules::containMainGame = main;
        Page("HighScore", Modules::containHighScore);
        Page("OpenBox", Modules::containOpenBox);
        Page("Achievement", Modules::containAchievement);
        Modules::hooks.startPageHighScore = Record("high score");
        Modules::hooks.startPageOpenMysteryBox = Record("mystery box");
        Modules::hooks.startPageAchievement = Record("achievement");
        Modules::totalScore = 500;
        Modules::totalCoin = 40;
        Modules::coinPlayer = 25;
    }
    std::function<void(GameObject&)> Record(std::string page) {
        return [this, page](GameObject& camera) {
            EXPECT_EQ(camera.name, "MainCamera");
            started.push_back(page);
        };
    }
    GameObject* main = nullptr;
    std::vector<std::string> started;
};

// A new best needs a strictly higher score. At 500 against 500 nothing is written under SaveScore,
// yet the run's coins are still banked: 40 + 25 = 65.
TEST_F(GameOverTest, ScoreEqualToTheBestIsNotANewBest) {
    Modules::scorePlayer = 500;
    Modules::HandleGameOver();
    EXPECT_EQ(started, std::vector<std::string>{"achievement"});
    EXPECT_TRUE(Modules::containAchievement->activeSelf());
    EXPECT_FALSE(Modules::containHighScore->activeSelf());
    EXPECT_FALSE(main->activeSelf());
    EXPECT_EQ(Modules::totalScore, 500);
    EXPECT_FALSE(prefs->HasKey("SaveScore"));
    EXPECT_EQ(Modules::totalCoin, 65);
    EXPECT_EQ(Stored("SaveCoin"), "65");
    EXPECT_TRUE(Modules::showScorePlay);
}

// The field keeps the fraction while the saved text is rounded to a whole number: 500.6 is stored
// as 501.
TEST_F(GameOverTest, HigherScoreIsSavedAndOpensTheHighScorePage) {
    Modules::scorePlayer = 500.6f;
    Modules::totalMysteryBox = 2;  // the new best wins over the box
    Modules::HandleGameOver();
    EXPECT_EQ(started, std::vector<std::string>{"high score"});
    EXPECT_TRUE(Modules::containHighScore->activeSelf());
    EXPECT_FLOAT_EQ(Modules::totalScore, 500.6f);
    EXPECT_EQ(Stored("SaveScore"), "501");
}

// With 10 points against a best of 500 the box decides the page. nextPageOpenBox names what
// follows it; clearing it first proves that the game over sets it.
TEST_F(GameOverTest, MysteryBoxPageFollowsARunWithABox) {
    Modules::scorePlayer = 10;
    Modules::totalMysteryBox = 1;
    Modules::nextPageOpenBox = "";
    Modules::HandleGameOver();
    EXPECT_EQ(started, std::vector<std::string>{"mystery box"});
    EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
}

// The seen list holds the running total after each game over: the second and the fourth add one,
// so the counter must survive from one game over to the next.
TEST_F(GameOverTest, EverySecondGameOverShowsAnInterstitial) {
    int shown = 0;
    Modules::hooks.showInterstitial = [&] { ++shown; };
    Modules::runTimeShowInterstitial = 0;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Modules::HandleGameOver();
        seen.push_back(shown);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2}));
}

// State is first moved away from its reset value, such as speed 1.4 against 0.78 or an arrow
// turned by 90 degrees, so a skipped reset can't pass unnoticed.
TEST_F(ModulesRunTest, ResetHidesTheRunPanelsAndClearsTheBuyButtons) {
    GameObject* crack = scene.CreateGameObject("Crack");
    GameObject* bonus = scene.CreateGameObject("Bonus");
    GameObject* buttons = scene.CreateGameObject("Buttons");
    scene.CreateGameObject("Buy1", buttons);
    scene.CreateGameObject("Buy2", buttons);
    GameObject* guide = scene.CreateGameObject("Guide");
    GameObject* step = scene.CreateGameObject("Step", guide);
    step->SetActive(false);
    GameObject* arrow = scene.CreateGameObject("ArrowGuide", guide);
    arrow->transform().SetEulerAngles({0, 0, 90});
    auto* guideText = scene.CreateGameObject("TextGuide", guide)->AddComponent<engine::Text>();
    auto* buyIcon = scene.CreateGameObject("IconItemBuy", guide)->AddComponent<engine::Image>();
    GameObject* hud = scene.CreateGameObject("XPoint");
    Modules::textXPointPlay = hud->AddComponent<engine::Text>();
    Modules::xPointPlayer = 3;
    Modules::panelCrackGlass = crack;
    Modules::panelBonus = bonus;
    Modules::containButtonBuy = buttons;
    Modules::panelGameGuide = guide;
    Modules::gameGuide = "YES";
    Modules::stepGuide = 3;
    Modules::statusGame = StatusGame::over;
    Modules::speedGame = 1.4f;
    Modules::useMagnet = true;
    Modules::coinPlayer = 12;

    Modules::ResetGame();
    scene.Step(0.02);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    EXPECT_FALSE(Modules::useMagnet);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FALSE(crack->activeSelf());
    EXPECT_FALSE(bonus->activeSelf());
    EXPECT_EQ(buttons->transform().childCount(), 0);
    EXPECT_EQ(Modules::stepGuide, 0);
    EXPECT_TRUE(step->activeSelf());
    EXPECT_NEAR(arrow->transform().eulerAngles().z, 0, 1e-3);
    EXPECT_EQ(guideText->text(), "Swipe left");
    EXPECT_FALSE(buyIcon->enabled());
    EXPECT_EQ(Modules::textXPointPlay->text(), "x1");
}

TEST_F(ModulesRunTest, TheGuideStartsAgainEvenWithoutItsPanel) {
    Modules::panelGameGuide = nullptr;
    Modules::gameGuide = "YES";
    Modules::stepGuide = 4;
    Modules::ResetGame();
    EXPECT_EQ(Modules::stepGuide, 0);
    // Once the guide is done the step is left alone.
    Modules::gameGuide = "NO";
    Modules::stepGuide = 5;
    Modules::ResetGame();
    EXPECT_EQ(Modules::stepGuide, 5);
}

// Pitch climbs by 0.04 for each coin that follows soon after the last and falls back to 0.75 after
// a pause; a coin within 0.1 s gets no pitch at all.
TEST(CoinPitch, RisesForQuickCoinsAndRestartsAfterAPause) {
    game::CoinPitch::State state;
    const game::CoinPitch::Range range;
    const struct {
        float time;
        std::optional<float> pitch;
    } coins[] = {
        {1.0f, 0.75f},         {1.2f, 0.79f}, {1.4f, 0.83f},  // 0.2 s apart: rising
        {2.0f, 0.75f},                                        // 0.6 s later: from the bottom again
        {2.05f, std::nullopt},                                // inside 0.1 s of the last: dropped
        {2.3f, 0.79f},
    };
    for (const auto& c : coins) {
        const auto pitch = game::CoinPitch::Next(state, range, c.time);
        ASSERT_EQ(pitch.has_value(), c.pitch.has_value()) << c.time;
        if (pitch) {
            EXPECT_NEAR(*pitch, *c.pitch, 1e-5) << c.time;
            // The caller notes the time here, and only for a coin that sounded. So the coin at 2.3
            // is measured from 2.0, not from the dropped one at 2.05.
            state.oldTimePlayCoin = c.time;
        }
    }
}

// From 0.75 the sixth coin reaches 0.75 + 5 x 0.04 = 0.95; the four after it must stay there
// rather than climb on.
TEST(CoinPitch, StopsAtTheTopOfTheRange) {
    game::CoinPitch::State state;
    float pitch = 0;
    for (int i = 0; i < 10; ++i) {
        const float t = 1.0f + 0.2f * i;
        pitch = *game::CoinPitch::Next(state, {}, t);
        state.oldTimePlayCoin = t;
    }
    EXPECT_FLOAT_EQ(pitch, 0.95f);
}

namespace {

// Play only logs the pitch and never sets playing, so a voice stays free until the test marks it
// busy, and the length of pitches is the number of sounds.
struct FakeVoice : game::SoundVoice {
    bool playing = false;
    std::vector<float> pitches;
    bool isPlaying() const override { return playing; }
    void Play(const engine::AudioClipRef&, float pitch) override { pitches.push_back(pitch); }
};

engine::AudioClipRef SomeClip() {
    static const engine::AudioClipRef clip =
        engine::AudioClip::FromSamples("beep", std::vector<std::int16_t>(800), 1, 8000);
    return clip;
}

}  // namespace

TEST_F(ModulesRunTest, EffectsPlayOnTheFirstFreeSourceOfThePool) {
    auto a = std::make_shared<FakeVoice>(), b = std::make_shared<FakeVoice>();
    Modules::audioSource = {a, b};
    Modules::volumeAction = 1;
    a->playing = true;
    Modules::PlayAudioClipFree(SomeClip(), false);
    EXPECT_TRUE(a->pitches.empty());
    EXPECT_EQ(b->pitches, std::vector<float>{1.0f});

    b->playing = true;  // all busy: the first is taken
    Modules::PlayAudioClipFree(SomeClip(), false);
    EXPECT_EQ(a->pitches, std::vector<float>{1.0f});

    Modules::PlayAudioClipFree(nullptr, false);
    Modules::volumeAction = 0;
    Modules::PlayAudioClipFree(SomeClip(), false);
    EXPECT_EQ(a->pitches.size() + b->pitches.size(), 2u);
    Modules::volumeAction = 1;
    Modules::audioSource.clear();
    Modules::PlayAudioClipFree(SomeClip(), false);  // an empty pool plays nothing, and no crash
}

TEST_F(ModulesRunTest, CoinSoundsUseTheSceneClock) {
    auto voice = std::make_shared<FakeVoice>();
    Modules::audioSource = {voice};
    Modules::volumeAction = 1;
    // Frames are clamped to a third of a second, so the pause is two frames.
    const std::pair<double, bool> frames[] = {{0.2, true},  {0.2, true}, {0.2, true},
                                              {0.3, false}, {0.3, true}, {0.05, true}};
    // The clock moves before the coin sounds. The coinless 0.3 and the next 0.3 make a 0.6 s
    // pause, which restarts at 0.75; the final 0.05 is too short, so five coins give four sounds.
    for (auto [dt, coin] : frames) {
        scene.Step(dt);
        if (coin)
            Modules::PlayAudioClipFree(SomeClip(), true);
    }
    ASSERT_EQ(voice->pitches.size(), 4u);
    EXPECT_NEAR(voice->pitches[0], 0.75f, 1e-5);
    EXPECT_NEAR(voice->pitches[1], 0.79f, 1e-5);
    EXPECT_NEAR(voice->pitches[2], 0.83f, 1e-5);
    EXPECT_NEAR(voice->pitches[3], 0.75f, 1e-5);
    Modules::audioSource.clear();
}

// Part steps round up: 1 / 0.03 = 33.3 gives 34, while 1 / 0.02 stays at exactly 50.
TEST(ModulesUtilities, SecondsToPhysicsSteps) {
    const float saved = engine::Time::fixedDeltaTime();
    engine::Time::SetFixedDeltaTime(0.02f);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(1), 50);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 150);
    engine::Time::SetFixedDeltaTime(0.03f);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(1), 34);
    // The step length is global; the checks above are EXPECTs, so this line runs even when one of
    // them fails.
    engine::Time::SetFixedDeltaTime(saved);
}

// Each character does value = value x 10 + (character - '0'). For "-5" that is -3 x 10 + 5 = -25,
// and for "1a" it is 10 + 49 = 59.
TEST(ModulesUtilities, IntParseFast) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0},
        {"", 0},
        {"007", 7},
        {"1250", 1250},
        {"2147483647", 2147483647},
        // No validation: a mark counts as its distance from '0', which is why the loaders strip
        // a leading '-' first, and text past the range wraps instead of overflowing.
        {"-5", -25},
        {"1a", 59},
        {"99999999999999999999", 1661992959},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(Modules::IntParseFast(text), value) << text;
}

// The Skis under Arm and Hand wins over the one directly below Root, because Arm comes first and
// is searched to the bottom. The start object itself is not a match, so asking for Root finds
// nothing.
TEST(ModulesUtilities, ChildSearchIsDepthFirstInChildOrder) {
    engine::Scene scene;
    GameObject* root = scene.CreateGameObject("Root");
    GameObject* arm = scene.CreateGameObject("Arm", root);
    GameObject* deep = scene.CreateGameObject("Skis", scene.CreateGameObject("Hand", arm));
    scene.CreateGameObject("Skis", root);
    EXPECT_EQ(Modules::GetChildObject(root, "Skis"), deep);
    EXPECT_EQ(Modules::GetChildObject(root, "Root"), nullptr);
    EXPECT_EQ(Modules::GetChildObject(root, "None"), nullptr);
}

TEST(ModulesUtilities, SetLayerReachesDescendantsOnlyWhenAsked) {
    engine::Scene scene;
    game::RegisterLayers();
    const int heroLayer = engine::LayerMask::NameToLayer("TKW-Hero");
    // An untouched object is expected on layer 0 below, so a hero layer of 0 would make the checks
    // on leaf prove nothing.
    ASSERT_GT(heroLayer, 0);
    GameObject* root = scene.CreateGameObject("Root");
    GameObject* leaf = scene.CreateGameObject("Leaf", scene.CreateGameObject("Mid", root));
    Modules::SetLayer(root, "TKW-Hero", false);
    EXPECT_EQ(root->layer(), heroLayer);
    EXPECT_EQ(leaf->layer(), 0);
    Modules::SetLayer(root, "TKW-Hero", true);
    EXPECT_EQ(leaf->layer(), heroLayer);
    Modules::SetLayer(root, "NoSuchLayer", true);
    EXPECT_EQ(leaf->layer(), heroLayer);
}
