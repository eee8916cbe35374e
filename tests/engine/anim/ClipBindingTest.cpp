/*
 * Checks that a playing animation keeps driving the right objects when the tree under it changes.
 * A clip names its targets by path, the player binds those paths to objects during a scene step,
 * and each test then removes, moves, adds or shares bones and steps again. Because the clip moves
 * the hand one unit per second, the hand's local x equals the clip time. A bone that was followed
 * reads 0.5 after two steps of 0.25 s, and one that was dropped stays at 0.25.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// "Arm/Hand" slides along x from 0 to 10 over ten seconds, looping (frames of 0.25 s here).
std::shared_ptr<AnimationClip> Wave() {
    auto clip = std::make_shared<AnimationClip>("Wave");
    // Ten units over ten seconds makes x equal to the clip time, so expected positions can be read
    // straight off the steps taken.
    clip->Position("Arm/Hand").Key(0, Vector3(0)).Key(10, Vector3(10, 0, 0));
    return clip;
}

// A figure playing the clip, with the hand bone and a place to move bones to.
struct Figure {
    // The scene must stay the first member: the initialisers below run in declaration order and
    // create their objects in it.
    Scene scene;
    GameObject* root = scene.CreateGameObject("Figure");
    GameObject* arm = scene.CreateGameObject("Arm", root);
    GameObject* hand = scene.CreateGameObject("Hand", arm);
    GameObject* outside = scene.CreateGameObject("Outside");
    Figure() {
        auto* player = root->AddComponent<Animation>();
        player->AddClip(Wave())->wrapMode = WrapMode::loop;
        player->Play("Wave");
        scene.Step(0.25);  // binds the bones
    }
    static float X(GameObject* o) { return o->transform().localPosition().x; }
};

struct BoneChange {
    const char* name;
    // Changes the tree after the bones were bound; returns the object that must move next
    // frame and the one that must not (may be null).
    std::pair<GameObject*, GameObject*> (*change)(Figure&);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BoneChange& c, std::ostream* os) {
    *os << c.name;
}

class RebindBones : public ::testing::TestWithParam<BoneChange> {};

}  // namespace

TEST_P(RebindBones, ABoundBoneThatGoesIsLookedUpAgain) {
    Figure f;
    ASSERT_NEAR(Figure::X(f.hand), 0.25f, 1e-4f);
    auto [moves, stays] = GetParam().change(f);
    // The second quarter second brings the clip to 0.5 s, and the bone lookup has to notice the
    // change within this one step.
    f.scene.Step(0.25);
    ASSERT_NE(moves, nullptr);
    EXPECT_NEAR(Figure::X(moves), 0.5f, 1e-4f);
    if (stays) {
        EXPECT_NEAR(Figure::X(stays), 0.25f, 1e-4f) << "a bone that left the tree is left alone";
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Changes, RebindBones,
    ::testing::Values(
        BoneChange{"DestroyedAndReplaced",
                   [](Figure& f) -> std::pair<GameObject*, GameObject*> {
                       f.scene.Destroy(f.hand);
                       // A zero-length step lets the destruction happen without moving the clip
                       // on, so the clip still reaches 0.5 s in the test body.
                       f.scene.Step(0);  // gone at the end of that frame
                       GameObject* fresh = f.scene.CreateGameObject("Hand", f.arm);
                       // The replacement starts where the old hand stood, so it reads 0.25 and
                       // fails the check if the clip never finds it.
                       fresh->transform().SetLocalPosition(Vector3(0.25f, 0, 0));
                       return {fresh, nullptr};
                   }},
        BoneChange{"MovedOutOfTheTree",
                   [](Figure& f) -> std::pair<GameObject*, GameObject*> {
                       f.hand->transform().SetParent(&f.outside->transform(), false);
                       GameObject* fresh = f.scene.CreateGameObject("Hand", f.arm);
                       fresh->transform().SetLocalPosition(Vector3(0.25f, 0, 0));
                       return {fresh, f.hand};
                   }},
        BoneChange{"ArmDestroyedAndRebuilt",
                   [](Figure& f) -> std::pair<GameObject*, GameObject*> {
                       f.scene.Destroy(f.arm);
                       f.scene.Step(0);
                       // Both levels of the path are new here, so "Arm/Hand" has to be resolved
                       // again from the root down.
                       GameObject* arm = f.scene.CreateGameObject("Arm", f.root);
                       GameObject* fresh = f.scene.CreateGameObject("Hand", arm);
                       fresh->transform().SetLocalPosition(Vector3(0.25f, 0, 0));
                       return {fresh, nullptr};
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClipBinding, ABoneMissingWhenBoundIsFoundOnceItAppears) {
    Scene scene;
    GameObject* root = scene.CreateGameObject("Figure");
    GameObject* arm = scene.CreateGameObject("Arm", root);
    auto* player = root->AddComponent<Animation>();
    player->AddClip(Wave())->wrapMode = WrapMode::loop;
    player->Play("Wave");
    scene.Step(0.25);
    GameObject* hand = scene.CreateGameObject("Hand", arm);
    // The hand missed the first step but still lands on 0.5, since its position is sampled from
    // the clip time and not added up frame by frame.
    scene.Step(0.25);
    EXPECT_NEAR(hand->transform().localPosition().x, 0.5f, 1e-4f);
}

TEST(ClipBinding, OneClipSharedByTwoFiguresMovesEachOnesOwnBones) {
    Scene scene;
    auto clip = Wave();
    GameObject* hands[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* root = scene.CreateGameObject("Figure");
        hands[i] = scene.CreateGameObject("Hand", scene.CreateGameObject("Arm", root));
        auto* player = root->AddComponent<Animation>();
        player->AddClip(clip)->wrapMode = WrapMode::loop;
        player->Play("Wave");
        // Stepping inside the loop sets the figures apart: the first has played two steps (0.5 s)
        // when the second has played one (0.25 s). A binding kept in the shared clip would mix up
        // their hands.
        scene.Step(0.25);
    }
    EXPECT_NEAR(hands[0]->transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(hands[1]->transform().localPosition().x, 0.25f, 1e-4f);
}
