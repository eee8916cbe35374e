/*
 * Presses the settings dialog's buttons and slider and checks that the shared Modules values, the
 * labels and the affected objects follow. The fixture gives the dialog its two value texts and the
 * bend object, sets known starting values, and opens a preference store in a temporary folder.
 * Handlers are called directly, and what they save or pass on is read back through SaveLoadData or
 * a hook.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/ui/MessageSetting.h"
#include "game/ui/languages/AllLanguages.h"
#include "support/TempDir.h"

namespace {

using game::AllLanguages;
using game::MessageSetting;
using game::Modules;

class MessageSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetDataFolder(dir.path());
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        scene.MakeCurrent();
        Modules::indexLanguage = 0;
        Modules::reducedEffect = 0;
        Modules::curvedWorld = 1;
        Modules::countryEnemy = 1;
        Modules::valueSensitivity = 60;
        engine::GameObject* dialog = scene.CreateGameObject("MessageSetting");
        setting = dialog->AddComponent<MessageSetting>();
        setting->valueReducedEffect =
            scene.CreateGameObject("V", dialog)->AddComponent<engine::Text>();
        setting->valueCurvedWorld =
            scene.CreateGameObject("C", dialog)->AddComponent<engine::Text>();
        bend = scene.CreateGameObject("CurvedWorld");
        // The bend object stands outside the dialog, so the test can tell hiding it from hiding
        // the dialog.
        setting->curvedWorld = bend;
    }
    // The store is detached before the prefs object is destroyed, and the hooks are emptied
    // because one test's hook captures a local variable.
    void TearDown() override {
        engine::Prefs::SetMain(nullptr);
        engine::Settings::Clear();
        Modules::hooks = {};
    }

    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
    MessageSetting* setting = nullptr;
    engine::GameObject* bend = nullptr;
};

TEST_F(MessageSettingTest, EffectsLevelCyclesLowMediumHighAndIsSaved) {
    const std::vector<std::string>* expected[] = {&AllLanguages::menuLow, &AllLanguages::menuMedium,
                                                  &AllLanguages::menuHigh, &AllLanguages::menuLow};
    // The level counts down and wraps: from 0 the first press gives 2, shown as low, then 1 and 0,
    // shown as medium and high, then 2 again.
    const int levels[] = {2, 1, 0, 2};
    for (int i = 0; i < 4; ++i) {
        setting->ButtonReducedEffects();
        EXPECT_EQ(Modules::reducedEffect, levels[i]);
        EXPECT_EQ(setting->valueReducedEffect->text(), AllLanguages::Text(*expected[i], 0));
    }
    // The saved value must match the fourth press, so the store follows the changes and doesn't
    // stop at the first.
    EXPECT_EQ(game::SaveLoadData::LoadData("SaveReducedEffect", true), "2");
}

TEST_F(MessageSettingTest, BendingOffHidesItsOwnObjectAndOnShowsIt) {
    // Bending starts at 1, so the first press turns it off and the second back on.
    setting->ButtonCurvedWorld();
    EXPECT_EQ(Modules::curvedWorld, 0);
    EXPECT_FALSE(bend->activeSelf());
    EXPECT_EQ(setting->valueCurvedWorld->text(), AllLanguages::Text(AllLanguages::menuOff, 0));
    setting->ButtonCurvedWorld();
    EXPECT_TRUE(bend->activeSelf());
}

TEST_F(MessageSettingTest, TheSliderSetsTheSensitivityAndTheThresholdsFollow) {
    // A value the offset can't take here, so a hook that isn't called fails the check.
    int applied = -100;
    Modules::hooks.updateValueSensitivity = [&applied](int offset) { applied = offset; };
    engine::GameObject* track = scene.CreateGameObject("Slider");
    auto* slider = track->AddComponent<engine::Slider>();
    setting->sliderSensitivity = slider;
    // The slider runs from 0 to 1 and the sensitivity to 100, so 0.804 becomes 80.4 and is stored
    // as 80.
    slider->SetValueWithoutNotify(0.804f);
    setting->SliderSensitivity();
    EXPECT_EQ(Modules::valueSensitivity, 80);
    // Sensitivity 50 is the neutral point and ten units shift the thresholds by 2: 2 × (50 − 80) /
    // 10 = −6, a shorter swipe.
    EXPECT_EQ(applied, -6);
}

TEST_F(MessageSettingTest, ThePrivacyAddressIsASetting) {
    engine::Settings::Set("privacyPolicy", "https://example.org/privacy");
    EXPECT_EQ(MessageSetting::PrivacyAddress(), "https://example.org/privacy");
}

}  // namespace
