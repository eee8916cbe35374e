/*
 * Checks how Modules hangs a wearable model on a hero's bone, hides and removes it, shows a
 * short-lived points pop-up and turns a setting into an offset. The worn-model cases share a small
 * hero hierarchy and a prefab that carries placement records by body. The copy gets its own name
 * when it is attached, and the later hide and remove calls find it by that name.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/state/ItemAddHero.h"
#include "game/state/Modules.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::Modules;

engine::Prefab Worn(const char* body, const char* bone) {
    // The builder keeps the two pointers and not copies of the text, so callers must pass strings
    // that outlive the prefab, as literals do.
    return {"Board", [body, bone](GameObject& root) {
                root.transform().SetLocalScale(Vector3(2, 2, 2));
                // The first record belongs to another body and has very different values, so
                // simply taking the first one would show in the checks.
                root.AddComponent<game::ItemAddHero>()->setupItem = {
                    {"X99", "Head", Vector3(9, 9, 9), Vector3(0), Vector3(1)},
                    {body, bone, Vector3(0, 0.1f, 0.2f), Vector3(0, 90, 0), Vector3(1, 0.5f, 3)}};
            }};
}

class WornModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeCurrent();
        hero = scene.CreateGameObject("Hero");
        GameObject* body = scene.CreateGameObject("Body", hero);
        foot = scene.CreateGameObject("FootL", body);
        foot->transform().SetLocalPosition(Vector3(0.3f, 0.1f, 0));
    }
    engine::Scene scene;
    GameObject* hero = nullptr;
    GameObject* foot = nullptr;
};

TEST_F(WornModelTest, TheRecordForTheBodyPlacesTheCopyOnItsBone) {
    engine::Ref<GameObject> board =
        Modules::SetModelUseItem(hero->transform(), "N01", Worn("N01", "FootL"), "Skis", true);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->name, "Skis");
    EXPECT_EQ(board->transform().parent(), &foot->transform());
    EXPECT_NEAR(board->transform().localPosition().z, 0.2f, 1e-6);
    EXPECT_NEAR(board->transform().localEulerAngles().y, 90, 1e-3);
    // Scaled component by component from the template's own scale.
    EXPECT_NEAR(board->transform().localScale().y, 1.0f, 1e-6);
    // The template's 2 times the record's 3; the y above is 2 times 0.5.
    EXPECT_NEAR(board->transform().localScale().z, 6.0f, 1e-6);
    // Found again by name, hidden, then removed.
    EXPECT_EQ(Modules::HideModelUseItem(hero->transform(), "Skis").get(), board.get());
    EXPECT_FALSE(board->activeSelf());
    Modules::RemoveModelUseItem(hero->transform(), "Skis");
    scene.Step(1.0 / 60);
    // The reference tests false once its object is gone, which is looked at only after a step.
    EXPECT_FALSE(board);
}

TEST_F(WornModelTest, NoRecordForTheBodyOrNoBoneAttachesNothing) {
    EXPECT_FALSE(
        Modules::SetModelUseItem(hero->transform(), "N02", Worn("N01", "FootL"), "Skis", true));
    EXPECT_FALSE(
        Modules::SetModelUseItem(hero->transform(), "N01", Worn("N01", "Tail"), "Skis", true));
    scene.Step(1.0 / 60);
    // Neither the requested name nor the template's own may turn up, so a refused call leaves no
    // stray copy under the hero.
    EXPECT_EQ(Modules::GetChildObject(hero, "Skis"), nullptr);
    EXPECT_EQ(Modules::GetChildObject(hero, "Board"), nullptr);
    EXPECT_FALSE(Modules::HideModelUseItem(hero->transform(), "Skis"));
}

TEST_F(WornModelTest, ThePopUpShowsItsPointsAndGoesAfterItsTime) {
    Modules::panelEffectAddPoint = {
        "EffectAddPoint", [](GameObject& root) {
            root.scene().CreateGameObject("TextXPoint", &root)->AddComponent<engine::Text>();
        }};
    GameObject* parent = scene.CreateGameObject("Counter");
    Modules::ShowPanelEffectAddPoint(3, Vector3(0), parent, 0.3f);
    GameObject* text = Modules::GetChildObject(parent, "TextXPoint");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetComponent<engine::Text>()->text(), "+3");
    // 25 steps of 1/60 s make about 0.42 s, past the 0.3 s given to the pop-up.
    for (int i = 0; i < 25; ++i)
        scene.Step(1.0 / 60);
    EXPECT_EQ(Modules::GetChildObject(parent, "TextXPoint"), nullptr);
    Modules::panelEffectAddPoint = {};
}

TEST(Sensitivity, OffsetRoundsHalvesToEven) {
    EXPECT_EQ(Modules::SensitivityOffset(60), -2);
    EXPECT_EQ(Modules::SensitivityOffset(50), 0);
    EXPECT_EQ(Modules::SensitivityOffset(25), 5);
    EXPECT_EQ(Modules::SensitivityOffset(100), -10);
    EXPECT_EQ(Modules::SensitivityOffset(0), 10);
    EXPECT_EQ(Modules::SensitivityOffset(57), -1);  // -1.4
    EXPECT_EQ(Modules::SensitivityOffset(58), -2);  // -1.6
}

}  // namespace
