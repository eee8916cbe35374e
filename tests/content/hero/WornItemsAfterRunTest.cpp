#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/online/PageAchievement.h"
#include "game/online/PageHighScore.h"
#include "game/run/hero/HeroController.h"
#include "game/state/GameTypes.h"
#include "support/MainScene.h"

namespace {

using engine::GameObject;
using game::Modules;
using game::StatusGame;

constexpr const char* kWorn[] = {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable"};

template <class Page>
Page* PageIn(const engine::Ref<GameObject>& container) {
    GameObject* camera = Modules::GetChildObject(container.get(), "MainCamera");
    return camera ? camera->GetComponent<Page>() : nullptr;
}

// Objects named `name` under `root`, shown or hidden.
int CountNamed(const GameObject* root, const std::string& name) {
    if (!root)
        return 0;
    int count = root->name == name ? 1 : 0;
    for (const engine::Transform* child : root->transform().children())
        count += CountNamed(&child->gameObject(), name);
    return count;
}

// The worn models under `root`, by name, or empty when it wears none.
std::string WornOn(const GameObject* root) {
    std::string worn;
    for (const char* name : kWorn) {
        if (CountNamed(root, name) > 0)
            worn += std::string(worn.empty() ? "" : " ") + name;
    }
    return worn;
}

// The program's own scene; the hero takes a jetpack in a run that then ends with a new best.
class WornItemsAfterRunTest : public MainScene {
protected:
    game::HeroController* Hero() const {
        return Modules::mainCharacter
                   ? Modules::mainCharacter->GetComponent<game::HeroController>()
                   : nullptr;
    }
    // Takes a jetpack and checks that the hero wears it.
    void TakeJetpack() {
        game::HeroController* hero = Hero();
        ASSERT_TRUE(hero);
        hero->RunFunctionItem(game::TypeItems::jetpack, 0, false);
        Frames(30);
        ASSERT_EQ(CountNamed(Modules::mainCharacter.get(), "Rocket"), 1);
    }
    void EndRunWithNewBest() {
        Modules::statusGame = StatusGame::over;
        Modules::scorePlayer = Modules::totalScore + 500;
        Modules::HandleGameOver();
        CloseAdvert();
        Frames(5);
    }
};

TEST_F(WornItemsAfterRunTest, ResultPagesShowTheHeroWithoutTheModelsWornInTheRun) {
    struct Case {
        const char* name;
        bool landed;  // the flight over before the run ends
    };
    // The flight over and the hero back on its feet; the run ended while still flying.
    for (const Case c : {Case{"flight ended", true}, Case{"ended in flight", false}}) {
        SCOPED_TRACE(c.name);
        Modules::bonusFirst = 1;  // a returning player: no welcome gift at the run's end
        StartRun();
        TakeJetpack();
        if (c.landed) {
            for (int i = 0; i < 20 * 60 && Modules::useRocket; ++i)
                Frames(1);
            ASSERT_FALSE(Modules::useRocket);
            ASSERT_EQ(Modules::statusGame, StatusGame::play);
            EXPECT_EQ(WornOn(Modules::mainCharacter.get()), "") << "the landing takes it off";
        }
        EndRunWithNewBest();

        auto* best = PageIn<game::PageHighScore>(page->containHighScore);
        ASSERT_TRUE(best && best->myHero);
        EXPECT_EQ(WornOn(best->myHero.get()), "");
        EXPECT_EQ(CountNamed(best->myHero.get(), "Backpack"), 1) << "hero 001's own pack stays";
        best->TapToContinue();
        Frames(5);
        auto* board = PageIn<game::PageAchievement>(page->containAchievement);
        ASSERT_TRUE(board && board->mainCharacter);
        EXPECT_EQ(WornOn(board->mainCharacter.get()), "");

        board->ButtonPlayClick();
        Frames(10);
        // The next run's hero carries its board ready ("Skis") and nothing of the last run.
        EXPECT_EQ(CountNamed(Modules::mainCharacter.get(), "Rocket"), 0);
    }
}

TEST_F(WornItemsAfterRunTest, ARevivedHeroRunsOnWithoutTheJetpack) {
    Modules::bonusFirst = 1;
    StartRun();
    TakeJetpack();
    Modules::statusGame = StatusGame::over;
    Modules::totalKey = 1;
    ASSERT_TRUE(Modules::HandleReborn());
    Frames(2);
    EXPECT_EQ(WornOn(Modules::mainCharacter.get()), "");
    EXPECT_FALSE(Modules::useRocket);
}

}  // namespace
