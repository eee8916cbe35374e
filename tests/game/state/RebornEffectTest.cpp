// Apart from the other revive tests: the particle and physics headers cannot share a file yet.
#include <gtest/gtest.h>

#include "StateFixture.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "game/state/Modules.h"

class RebornEffectTest : public StateFixture {};

TEST_F(RebornEffectTest, ReviveStartsTheRebornSparkle) {
    engine::Scene scene;
    scene.MakeCurrent();
    auto* sparkle = scene.CreateGameObject("ParReborn")->AddComponent<engine::ParticleSystem>();
    sparkle->Stop();
    ASSERT_FALSE(sparkle->IsPlaying());
    game::Modules::parReborn = sparkle;
    game::Modules::totalKey = 1;
    game::Modules::timeSaveMe = 0;
    ASSERT_TRUE(game::Modules::HandleReborn());
    EXPECT_TRUE(sparkle->IsPlaying());
}
