/*
 * Runs the fog, signal light and sky components one frame at a time on the shared track fixture.
 * Each test sets its inputs partly through the static Modules fields or the component's own
 * fields, steps the scene or calls the update by hand, then reads the result from the render
 * settings, the renderer or the material. The fixture rewrites the game status, hero pointer and
 * effect level before each test, so the values left behind here do not carry over.
 */
#include "TrackFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/run/track/ChangeHeightFog.h"
#include "game/run/track/ChangeLightFence.h"
#include "game/run/track/RotateSkyBox.h"

using engine::GameObject;
using engine::Material;
using game::Modules;

namespace {

using SceneEffectsTest = TrackFixture;

TEST_F(SceneEffectsTest, HeightFogThinsAndBackdropFadesDuringTheFlightOnly) {
    GameObject* hero = scene.CreateGameObject("Hero");
    Modules::mainCharacter = hero;
    auto* fog = scene.CreateGameObject("Camera")->AddComponent<game::ChangeHeightFog>();
    fog->matBGFakeCity = std::make_shared<Material>();
    fog->ResetValue();
    hero->transform().SetPosition({0, 25, 0});
    Modules::statusGame = game::StatusGame::play;
    Step();
    // The hero is already at height 25, yet in ordinary play the fog keeps its reset start of 70.
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance(), 70);

    // The expected values fit a linear fade to height 50 with limits. At 25 the factor is 1 -
    // 25/50 = 0.5, giving 70 * 0.5 = 35, 130 * 0.5 = 65 and alpha 0.5. At 40 the end would be 26
    // but stops at 30, and at 80 the start and alpha stop at 0.
    struct Case {
        float height, start, end, alpha;
    } cases[] = {{25, 35, 65, 0.5f}, {40, 14, 30, 0.2f}, {80, 0, 30, 0}};
    Modules::statusGame = game::StatusGame::flyScene;
    for (const Case& c : cases) {
        hero->transform().SetPosition({0, c.height, 0});
        Step();
        EXPECT_NEAR(engine::RenderSettings::fogStartDistance(), c.start, 1e-4) << c.height;
        EXPECT_NEAR(engine::RenderSettings::fogEndDistance(), c.end, 1e-4) << c.height;
        EXPECT_NEAR(fog->matBGFakeCity->GetColor("_Color").a, c.alpha, 1e-5) << c.height;
    }
    // The hero is still at height 80 in the flight, so the full values below can come only from
    // the reset.
    fog->ResetValue();
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance(), 130);
    EXPECT_FLOAT_EQ(fog->matBGFakeCity->GetColor("_Color").a, 1);
    Modules::statusGame = game::StatusGame::play;
}

TEST_F(SceneEffectsTest, SignalLightCyclesWithOrWithoutYellow) {
    auto red = std::make_shared<Material>();
    auto green = std::make_shared<Material>();
    auto yellow = std::make_shared<Material>();
    struct Case {
        std::shared_ptr<Material> yellow;
        // Raw pointers for comparison only; the shared pointers above own the materials and
        // outlive this table.
        std::vector<Material*> looks;
    } cases[] = {{yellow, {green.get(), yellow.get(), red.get(), green.get()}},
                 {nullptr, {green.get(), red.get(), green.get(), red.get()}}};
    for (const Case& c : cases) {
        GameObject* o = scene.CreateGameObject("Light");
        auto* renderer = o->AddComponent<engine::MeshRenderer>();
        // The light starts on red, which is why both expected sequences begin with green.
        renderer->sharedMaterial = red;
        auto* light = o->AddComponent<game::ChangeLightFence>();
        light->lightRed = red;
        light->lightGreen = green;
        light->lightYellow = c.yellow;
        Step();
        for (Material* look : c.looks) {
            // Dropping the pending call first means that the IsInvoking check below can be met
            // only by this call scheduling its successor.
            light->CancelInvoke("UpdateNewLight");
            light->UpdateNewLight();
            EXPECT_EQ(renderer->sharedMaterial.get(), look);
            EXPECT_TRUE(light->IsInvoking("UpdateNewLight"));
        }
    }
}

TEST_F(SceneEffectsTest, SkyTurnsUnlessEffectsAreAtTheirLowest) {
    auto* sky = scene.CreateGameObject("Sky")->AddComponent<game::RotateSkyBox>();
    sky->myMatSky = std::make_shared<Material>("Sky");
    sky->speed = 2;
    for (int level : {0, 1, 2}) {
        Modules::reducedEffect = level;
        // Time is positive here, so a turned sky cannot end at -1. The rotation is expected to be
        // time * speed, independent of this start value.
        sky->myMatSky->SetFloat("_Rotation", -1);
        Step();
        const float rotation = sky->myMatSky->GetFloat("_Rotation");
        if (level == 2)
            EXPECT_EQ(rotation, -1);
        else
            EXPECT_NEAR(rotation, static_cast<float>(engine::Time::time()) * 2, 1e-4);
    }
}

}  // namespace
