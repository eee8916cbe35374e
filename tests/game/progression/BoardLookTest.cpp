/*
 * Checks how a board's look follows the chosen code, when the carried board shows, and when an
 * added look places its copy. The tests steer the components through static Modules values: they
 * set codeSkisUse or totalSkis, then set the component going by activating its object, calling
 * FixedUpdate or stepping the scene. The fixture supplies a current scene and known values for
 * those statics.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/progression/AddChangeMesh.h"
#include "game/progression/ChangeMeshHoverboard.h"
#include "game/progression/CheckUseSkis.h"
#include "game/state/Modules.h"

namespace {

using engine::GameObject;
using game::Modules;

std::shared_ptr<engine::Mesh> BoxMesh(float size) {
    return std::make_shared<engine::Mesh>(
        engine::Meshes::Box(engine::Vector3(size), engine::Color(1, 1, 1)));
}

class BoardLookTest : public ::testing::Test {
protected:
    // These Modules values are static and outlive the test, so the destructor sets them again; a
    // code or count left behind would reach the next test.
    BoardLookTest() {
        scene.MakeCurrent();
        Modules::codeSkisUse = "001";
        Modules::totalSkis = 3;
    }
    ~BoardLookTest() override {
        Modules::codeSkisUse = "001";
        Modules::totalSkis = 5;
    }
    engine::Scene scene;
};

// The board takes the chosen board's look each time it is shown; a code with no record keeps
// the look it has.
TEST_F(BoardLookTest, TheBoardTakesTheChosenLookAndKeepsItsOwnWithoutAMatch) {
    const auto original = BoxMesh(1), second = BoxMesh(2), third = BoxMesh(3);
    const auto material = engine::Material::Create("Lit", engine::Color(1, 1, 1));
    GameObject* board = scene.CreateGameObject("Board");
    auto* renderer = board->AddComponent<engine::MeshRenderer>(original, material);
    GameObject* look = scene.CreateGameObject("Look", board);
    // Switched off before the component is added, so that the list is filled by the time the
    // object is first shown.
    look->SetActive(false);
    auto* change = look->AddComponent<game::ChangeMeshHoverboard>();
    change->listHoverboard = {{"002", second, material}, {"003", third, material}};

    // No record carries "009", so the renderer must still hold the very mesh it was created with;
    // the comparison is by pointer, not by shape.
    Modules::codeSkisUse = "009";
    look->SetActive(true);
    EXPECT_EQ(renderer->mesh, original);
    look->SetActive(false);
    Modules::codeSkisUse = "003";
    look->SetActive(true);
    EXPECT_EQ(renderer->mesh, third);
    look->SetActive(false);
    Modules::codeSkisUse = "002";
    look->SetActive(true);
    EXPECT_EQ(renderer->mesh, second);
}

TEST_F(BoardLookTest, TheCarriedBoardShowsOnlyWhileNoneIsRiddenAndBoardsAreLeft) {
    GameObject* hero = scene.CreateGameObject("Hero");
    GameObject* body = scene.CreateGameObject("Body", hero);
    GameObject* back = scene.CreateGameObject("SkisBack", hero);
    auto* check = hero->AddComponent<game::CheckUseSkis>();
    check->boneControllSkis = body;
    check->meshShowSkis = back;
    const struct {
        bool riding;
        int boards;
        bool shown;
    } cases[] = {{false, 3, true}, {true, 3, false}, {false, 0, false}, {true, 0, false}};
    // Riding is played by a child under the body. Three boards without a rider show the carried
    // one; a rider or a count of 0 hides it.
    for (const auto& c : cases) {
        GameObject* ridden = c.riding ? scene.CreateGameObject("Skis", body) : nullptr;
        Modules::totalSkis = c.boards;
        check->FixedUpdate();
        EXPECT_EQ(back->activeSelf(), c.shown) << c.riding << " " << c.boards;
        if (ridden) {
            // The child has to be gone before the next case, or that case would start with a
            // ridden board still under the body.
            ridden->SetActive(false);
            scene.Destroy(ridden);
            scene.Step(0.02);
        }
    }
}

TEST_F(BoardLookTest, AddChangeMeshPlacesItsCopyUnderItselfWhenItStarts) {
    GameObject* holder = scene.CreateGameObject("Holder");
    holder->AddComponent<game::AddChangeMesh>()->objectCheck = {"Look", [](GameObject&) {}};
    EXPECT_EQ(holder->transform().childCount(), 0);
    scene.Step(0.02);
    ASSERT_EQ(holder->transform().childCount(), 1);
    EXPECT_EQ(holder->transform().GetChild(0)->gameObject().name, "Look");
}

}  // namespace
