/*
 * Instantiates the chaser and police car prefabs in a real scene and checks what other code relies
 * on finding there. For the chaser these are the bone paths, the clips set on its controller and
 * its two follow distances; every clip track must lead to an existing transform. The car is
 * stepped through two seconds of frames to watch its lamps change over.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/chaser/ChaserBuilder.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/run/track/EnemyController.h"

namespace {

TEST(ChaserContent, OfficerHasNamedBonesAndSixClipsThatPoseThem) {
    engine::Scene scene;
    scene.MakeCurrent();
    engine::GameObject* root = scene.Instantiate(content::ChaserPrefab(), nullptr);
    auto* chaser = root->GetComponent<game::EnemyController>();
    ASSERT_TRUE(chaser);
    ASSERT_TRUE(chaser->aniEnemy);
    for (const char* bone : {"Body/Hips/Spine/Head", "Body/Hips/Spine/UpperArmL/LowerArmL",
                             "Body/Hips/UpperLegR/LowerLegR/FootR"})
        EXPECT_TRUE(root->transform().Find(bone)) << bone;
    for (const char* part : {"Body/Hips/Spine/Head/Cap", "Body/Hips/Spine/Vest"})
        EXPECT_TRUE(root->transform().Find(part)) << part;

    const engine::ClipRef clips[] = {chaser->aniRun,  chaser->aniJump,   chaser->aniFall,
                                     chaser->aniStan, chaser->aniAttack, chaser->aniIdleStart};
    // Collects the names to show that the six clips are different ones: if two fields shared a
    // clip, the set would end up with five.
    std::set<std::string> names;
    for (const auto& clip : clips) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0) << clip->name();
        names.insert(clip->name());
        // A track on a path that does not exist would leave that limb frozen.
        for (const auto& track : clip->tracks())
            EXPECT_TRUE(root->transform().Find(track.path())) << clip->name() << " " << track.path();
    }
    EXPECT_EQ(names.size(), 6u);
    // Both positions are negative, and the far one is the lower: -10 and -4 would pass, -4 and -10
    // would not.
    EXPECT_LT(chaser->pointZFar, chaser->pointZNear);
    EXPECT_LT(chaser->pointZNear, 0);  // behind the hero
}

TEST(ChaserContent, PoliceCarBarBlinksRedAndBlueInTurn) {
    engine::Scene scene;
    scene.MakeCurrent();
    engine::GameObject* car = scene.Instantiate(content::PoliceCarPrefab(), nullptr);
    engine::Transform* red = car->transform().Find("LightBar/LampRed");
    engine::Transform* blue = car->transform().Find("LightBar/LampBlue");
    // Both lamps are dereferenced in every frame below, so a wrong path has to stop the test here.
    ASSERT_TRUE(red && blue);
    int redOnly = 0, blueOnly = 0;
    for (int frame = 0; frame < 120; ++frame) {
        scene.Step(1.0 / 60);
        const bool r = red->gameObject().activeSelf(), b = blue->gameObject().activeSelf();
        EXPECT_NE(r, b) << "frame " << frame << ": one lamp at a time";
        redOnly += r && !b;
        blueOnly += b && !r;
    }
    // Exactly one lamp is lit per frame, so the two counts add up to 120 and each must lie between
    // 41 and 79. A bar stuck on one lamp would give 120 and 0.
    EXPECT_GT(redOnly, 40);
    EXPECT_GT(blueOnly, 40);
}

}  // namespace
