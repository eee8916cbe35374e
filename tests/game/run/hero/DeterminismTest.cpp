#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "content/camera/CameraRig.h"
#include "content/hero/CharacterCatalogue.h"
#include "content/hero/HeroBuilder.h"
#include "content/track/SegmentTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/render/CurvedWorld.h"
#include "game/Game.h"
#include "game/run/hero/AutoPlayer.h"
#include "game/run/hero/HeroController.h"
#include "game/run/track/BarrierInformation.h"
#include "game/run/track/CreatePoolTerrains.h"
#include "game/run/track/TerrainController.h"
#include "game/run/track/TerrainInformation.h"
#include "game/run/track/TrackWiring.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/ui/PageMainGame.h"
#include "support/TempDir.h"

namespace hero_test {
namespace {

using namespace engine;
using game::Modules;

// Folds values into a 64-bit FNV-1a hash by their bits.
class StateHash {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes)
            hash_ = (hash_ ^ b) * 1099511628211ull;
    }
    void Add(const std::string& text) {
        for (char c : text)
            Add(c);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 1469598103934665603ull;
};

// Counts the hero's contacts with obstacles that are not from above: what a crash would be.
class HitCounter : public Component {
public:
    int hits = 0;
    void OnCollisionEnter(const Collision& collision) override {
        if (!collision.gameObject ||
            !collision.gameObject->GetComponent<game::BarrierInformation>())
            return;
        for (const ContactPoint& contact : collision.contacts) {
            if (std::abs(contact.normal.y) < 0.5f) {
                ++hits;
                return;
            }
        }
    }
};

struct RunResult {
    std::uint64_t hash = 0;
    float score = 0;
    int placed = 0;
    int moves = 0;
    int hits = 0;
    int runs = 0;
    int crashes = 0;
    game::StatusGame status = game::StatusGame::menu;
};

// The run as the game assembles it: the segment pool, the main camera with its rig and the track
// streamer, hero 001 and the built-in player; then `steps` fixed steps. With `stumbleEvery`, the
// hero stumbles every that many steps of play, so the chaser catches it now and then.
RunResult PlayRun(int steps, int stumbleEvery = 0) {
    TempDir dir;
    Device::SetDataFolder(dir.path());
    Prefs prefs(dir / "prefs.db");
    Prefs::SetMain(&prefs);
    game::SaveLoadData::khoaBiMat = "abcde";
    LayerMask::ResetNames();
    Physics::ResetLayerCollisions();
    Random::InitState(20261223);
    game::HeroController::hooks = {};
    game::TerrainController::hooks = {};
    Modules::gameGuide = "NO";
    Modules::indexTypeTerrain = Modules::indexRunTerrain = 0;
    Modules::pointRunTerrain = 0;
    Modules::listCodeTerrain.clear();
    Modules::curvedWorld = 1;

    RunResult result;
    {
        Scene scene;
        scene.MakeCurrent();
        game::RegisterLayers();
        GameObject* poolObject = scene.CreateGameObject("PoolTerrains");
        auto* pool = poolObject->AddComponent<game::CreatePoolTerrains>();
        content::EquipPool(*pool);
        pool->CallStart();
        while (!pool->IsComplete())
            pool->FixedUpdate();
        Modules::poolTerrains = poolObject;

        GameObject* camera = scene.CreateGameObject("MainCamera");
        content::EquipCameraRig(*camera);
        auto* track = camera->AddComponent<game::TerrainController>();
        track->numEditSpeed = 30;
        const content::TrackScenes scenes = content::SceneNumbers();
        track->listIndexScenesNormal = scenes.normal;
        track->listIndexScenesBonus = scenes.bonus;
        // The main page places the hero and starts each run the player asks for.
        content::BuildCharacterCatalogue(scene);
        camera->AddComponent<game::PageMainGame>()->parentCam = camera;
        game::InstallTrackHooks();
        auto* player = scene.CreateGameObject("AutoPlayer")->AddComponent<game::AutoPlayer>();
        scene.Step(Time::fixedDeltaTime());
        GameObject* hero = Modules::mainCharacter.get();
        if (!hero)
            return result;
        auto* controller = hero->GetComponent<game::HeroController>();
        const Ref<HitCounter> counter(hero->AddComponent<HitCounter>());
        Ref<GameObject> heroRef(hero);

        StateHash hash;
        for (int i = 0; i < steps; ++i) {
            // A new run may bring a new hero: follow the one of the run.
            if (!heroRef || heroRef.get() != Modules::mainCharacter.get()) {
                heroRef = Modules::mainCharacter;
                hero = heroRef.get();
                controller = hero ? hero->GetComponent<game::HeroController>() : nullptr;
            }
            if (stumbleEvery > 0 && i % stumbleEvery == stumbleEvery - 1 && controller &&
                Modules::statusGame == game::StatusGame::play)
                controller->ColliderObjectSlowSpeed();
            scene.Step(Time::fixedDeltaTime());
            // The step may have ended the run and removed its hero.
            if (i % 50 != 0 || !heroRef || !controller)
                continue;
            hash.Add(Modules::statusGame);
            hash.Add(Modules::distanceEnemy);
            const Vector3 p = hero->transform().position();
            hash.Add(p.x);
            hash.Add(p.y);
            hash.Add(controller->laneOld());
            hash.Add(controller->aniNow());
            hash.Add(Modules::scorePlayer);
            hash.Add(Modules::speedGame);
            for (const auto& segment : track->listShowTerrain) {
                hash.Add(segment->GetComponent<game::TerrainInformation>()->codeTerrain);
                hash.Add(segment->transform().position().z);
            }
            auto* kit = camera->GetComponentInChildren<CurvedWorld>();
            hash.Add(kit->horizontalBend());
            hash.Add(kit->verticalBias());
            hash.Add(camera->transform().position());
        }
        result.hash = hash.value();
        result.score = Modules::scorePlayer;
        result.placed = track->countPlaced;
        result.moves = player->countLanes + player->countJumps + player->countRolls;
        result.status = Modules::statusGame;
        result.hits = counter ? counter->hits : -1;
        result.runs = player->countRuns;
        result.crashes = player->countCrashes;
        Modules::poolTerrains = nullptr;
        Modules::mainCharacter = nullptr;
    }
    Prefs::SetMain(nullptr);
    game::HeroController::hooks = {};
    game::TerrainController::hooks = {};
    return result;
}

TEST(Determinism, AnAutoplayRunGivesTheSameStateTwice) {
    const RunResult first = PlayRun(3000);
    const RunResult second = PlayRun(3000);
    EXPECT_EQ(first.hash, second.hash);
    // And it was a real run: the track streamed, the score grew, the player steered.
    EXPECT_GT(first.score, 0);
    EXPECT_GT(first.placed, 4);
    EXPECT_GT(first.moves, 0);
    EXPECT_EQ(first.status, game::StatusGame::play);
}

TEST(Determinism, ARunThroughCrashesGivesTheSameStateTwice) {
    const RunResult first = PlayRun(6000, 150);
    const RunResult second = PlayRun(6000, 150);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.crashes, second.crashes);
    // The chaser caught the hero, and the player went on to further runs.
    EXPECT_GT(first.crashes, 0);
    EXPECT_GT(first.runs, 1);
}

TEST(AutoPlayerRun, TwoMinutesOfTrackWithoutAHitFromTheFrontOrSide) {
    const RunResult run = PlayRun(6000);
    EXPECT_EQ(run.hits, 0);
    EXPECT_GT(run.moves, 10);
}

}  // namespace
}  // namespace hero_test
