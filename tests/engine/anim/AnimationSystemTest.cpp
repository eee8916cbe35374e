#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// x moves from 0 to 10 over ten seconds, looping.
std::shared_ptr<AnimationClip> Slide() {
    auto clip = std::make_shared<AnimationClip>("Slide");
    clip->Position("").Key(0, Vector3(0)).Key(10, Vector3(10, 0, 0));
    clip->AddEvent(0.05f, "Toggle");
    return clip;
}

// A pool of sliding objects; each one's clip event may switch another one off or on.
struct Pool {
    Scene scene;
    std::vector<GameObject*> coins;
    explicit Pool(int n) {
        auto clip = Slide();
        for (int i = 0; i < n; ++i) {
            GameObject* o = scene.CreateGameObject("Coin");
            o->AddComponent<Component>()->RegisterOperation("Toggle", [] {});
            auto* player = o->AddComponent<Animation>();
            player->AddClip(clip)->wrapMode = WrapMode::loop;
            player->Play("Slide");
            coins.push_back(o);
        }
    }
    float x(int i) const { return coins[static_cast<std::size_t>(i)]->transform().localPosition().x; }
};

struct TogglePattern {
    const char* name;
    int every;   // every n-th coin is switched off, then every (n * 2)-th on again
    int rounds;  // off/on rounds before the checked frames
};

void PrintTo(const TogglePattern& p, std::ostream* os) {
    *os << p.name;
}

class PoolToggles : public ::testing::TestWithParam<TogglePattern> {};

}  // namespace

// However often pooled players leave and join, each joined one moves once per frame and the
// ones switched off stand still.
TEST_P(PoolToggles, EachJoinedPlayerMovesOncePerFrame) {
    const TogglePattern p = GetParam();
    Pool pool(64);
    pool.scene.Step(0.1);
    for (int r = 0; r < p.rounds; ++r) {
        for (int i = 0; i < 64; i += p.every)
            pool.coins[static_cast<std::size_t>(i)]->SetActive(false);
        for (int i = 0; i < 64; i += p.every * 2)
            pool.coins[static_cast<std::size_t>(i)]->SetActive(true);
    }
    std::vector<float> before;
    for (int i = 0; i < 64; ++i)
        before.push_back(pool.x(i));
    pool.scene.Step(0.1);
    pool.scene.Step(0.1);
    std::size_t joined = 0;
    for (int i = 0; i < 64; ++i) {
        const bool off = i % p.every == 0 && i % (p.every * 2) != 0;
        const float moved = pool.x(i) - before[static_cast<std::size_t>(i)];
        EXPECT_NEAR(moved, off ? 0.0f : 0.2f, 1e-4f) << "coin " << i;
        joined += off ? 0 : 1;
    }
    EXPECT_EQ(pool.scene.Service<AnimationSystem>().playerCount(), joined);
}

INSTANTIATE_TEST_SUITE_P(Patterns, PoolToggles,
                         ::testing::Values(TogglePattern{"FewOnce", 16, 1},
                                           TogglePattern{"HalfOnce", 2, 1},
                                           TogglePattern{"AllOffSomeOnMany", 1, 5},
                                           TogglePattern{"ThirdsMany", 3, 7}));

TEST(AnimationSystem, PlayersSwitchedOffAndOnDuringThePassRunFromTheNextFrame) {
    Pool pool(4);
    // Coin 0's event switches coin 2 off and coin 1 off and on again, mid-pass.
    pool.coins[0]->GetComponent<Component>()->RegisterOperation("Toggle", [&pool] {
        pool.coins[2]->SetActive(false);
        pool.coins[1]->SetActive(false);
        pool.coins[1]->SetActive(true);
    });
    pool.scene.Step(0.1);  // the events fire in this pass
    EXPECT_NEAR(pool.x(0), 0.1f, 1e-4f);
    EXPECT_NEAR(pool.x(1), 0.0f, 1e-4f) << "it joined again behind the pass";
    EXPECT_NEAR(pool.x(2), 0.0f, 1e-4f);
    EXPECT_NEAR(pool.x(3), 0.1f, 1e-4f);
    pool.scene.Step(0.1);
    EXPECT_NEAR(pool.x(1), 0.1f, 1e-4f);
    EXPECT_NEAR(pool.x(2), 0.0f, 1e-4f);
    EXPECT_EQ(pool.scene.Service<AnimationSystem>().playerCount(), 3u);
}
