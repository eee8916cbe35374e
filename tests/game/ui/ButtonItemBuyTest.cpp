/*
 * Drives a button whose item code is headStart while the game's guide is running, and checks when
 * the press counts as completing the guide. The fixture puts a guide panel with a text and an icon
 * into a scene and points the shared Modules state at it, then each test picks the step and
 * presses. The outcome is read back from Modules and from the panel's children.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ButtonItemBuy.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"
#include "support/TempDir.h"

namespace {

using game::Modules;

class ButtonItemBuyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetDataFolder(dir.path());
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        scene.MakeCurrent();
        guide = scene.CreateGameObject("PanelGameGuide");
        text = scene.CreateGameObject("TextGuide", guide)->AddComponent<engine::Text>();
        icon = scene.CreateGameObject("IconItemBuy", guide)->AddComponent<engine::Image>();
        Modules::panelGameGuide = guide;
        Modules::statusGame = game::StatusGame::play;
        Modules::allowUseHoverbike = true;
        Modules::gameGuide = "YES";
        Modules::indexLanguage = 0;
        button = scene.CreateGameObject("headStart")->AddComponent<game::ButtonItemBuy>();
        button->codeItem = "headStart";
    }
    void TearDown() override {
        // Modules outlives the fixture, so its reference to the panel is dropped here, before the
        // scene that owns the panel is destroyed.
        Modules::panelGameGuide.reset();
        Modules::gameGuide = "NO";
        engine::Prefs::SetMain(nullptr);
    }

    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
    engine::GameObject* guide = nullptr;
    engine::Text* text = nullptr;
    engine::Image* icon = nullptr;
    game::ButtonItemBuy* button = nullptr;
};

TEST_F(ButtonItemBuyTest, TheHeadStartAtTheGuidesLastStepFinishesTheGuide) {
    Modules::stepGuide = 5;
    button->ClickButton();
    EXPECT_EQ(Modules::stepGuide, 6);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(text->text(), game::AllLanguages::Text(game::AllLanguages::playBeginMove, 0));
    EXPECT_FALSE(icon->enabled());
    // The panel stays up for a while with its closing text; 70 steps of 1/60 s give it about 1.17
    // seconds to hide.
    for (int i = 0; i < 70; ++i)
        scene.Step(1.0 / 60);
    EXPECT_FALSE(guide->activeSelf());
}

TEST_F(ButtonItemBuyTest, BeforeTheLastStepOrWithoutTheHoverbikeThePressWaits) {
    Modules::stepGuide = 4;
    // Step 4 is one short of the step that accepts the button, so the guide stays on although the
    // hoverbike is allowed.
    button->ClickButton();
    EXPECT_EQ(Modules::gameGuide, "YES");
    Modules::stepGuide = 5;
    Modules::allowUseHoverbike = false;
    button->ClickButton();
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_EQ(Modules::stepGuide, 5);
}

}  // namespace
