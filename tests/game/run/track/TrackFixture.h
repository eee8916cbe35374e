/*
 * Gives the track tests a repeatable starting state and a small pool of segments to run on. SetUp
 * makes the scene current, fixes the random seed, opens preferences in a temporary folder and
 * rewrites the static run state, which would otherwise carry over between tests. A test then
 * describes templates with Segment, passes them to BuildPool and only afterwards uses a controller
 * from MakeController, which finds the pool through Modules. Frames advance only when Step is
 * called.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/run/track/CreatePoolTerrains.h"
#include "game/run/track/TerrainController.h"
#include "game/run/track/TerrainInformation.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "support/TempDir.h"

/// A headless scene with a fixed clock, the run state of a fresh run in play, and helpers to
/// build a segment pool from small segment templates.
class TrackFixture : public ::testing::Test {
protected:
    // Seconds per frame; tests also use it to work out how far the track should move in one step.
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        using game::Modules;
        scene.MakeCurrent();
        // A fixed seed makes random choices, such as that of the next scene, come out the same on
        // each run.
        engine::Random::InitState(1234);
        engine::Device::SetDataFolder(dir.path());
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        game::SaveLoadData::khoaBiMat = "abcde";
        Modules::statusGame = game::StatusGame::play;
        Modules::gameGuide = "NO";
        Modules::useBonus = false;
        Modules::useRocket = false;
        Modules::useCable = false;
        Modules::speedGame = 0.78f;
        Modules::speedAddMoreUse = 1;
        Modules::maxSpeedGame = 1.5f;
        Modules::scorePlayer = 0;
        Modules::xPointPlayer = 1;
        Modules::reducedEffect = 0;
        Modules::runGameOverEffect = false;
        Modules::getPointFirst = false;
        Modules::indexTypeTerrain = 0;
        Modules::indexRunTerrain = 0;
        Modules::pointRunTerrain = 0;
        Modules::listCodeTerrain.clear();
        Modules::mainCharacter = nullptr;
        // Empties the hooks, so a function installed by one test cannot be called in the next.
        game::TerrainController::hooks = {};
    }

    // Clears the static pointers while their targets still exist: the pool object belongs to the
    // scene, and the preferences belong to this fixture.
    void TearDown() override {
        game::Modules::poolTerrains = nullptr;
        engine::Prefs::SetMain(nullptr);
    }

    /// A segment template: a root with a TerrainInformation of that code and length.
    static engine::Prefab Segment(std::string code, float length,
                                  std::vector<std::string> alternatives = {}, int percentRan = 0,
                                  bool supportMenu = true) {
        engine::Prefab prefab;
        prefab.name = code;
        // Captures by copy, because the function is stored in the prefab and runs when an instance
        // is built, after Segment has returned and its parameters are gone.
        prefab.build = [=](engine::GameObject& root) {
            auto* info = root.AddComponent<game::TerrainInformation>();
            info->codeTerrain = code;
            info->lengthTerrain = length;
            info->listTerrainRan = alternatives;
            info->percentRan = percentRan;
            info->supportMenu = supportMenu;
            // Both containers start empty, so a template segment has no coins or barriers to
            // reset.
            auto* coins = root.scene().CreateGameObject("CoinDisplays", &root);
            auto* insteads = root.scene().CreateGameObject("CoinInsteads", &root);
            info->coinDisplays = coins;
            info->coinInsteads = insteads;
        };
        return prefab;
    }

    /// A pool object with the templates and scene sequences, built to completion.
    game::CreatePoolTerrains* BuildPool(std::vector<engine::Prefab> templates,
                                        std::vector<std::vector<std::string>> scenes) {
        engine::GameObject* object = scene.CreateGameObject("PoolTerrains");
        auto* pool = object->AddComponent<game::CreatePoolTerrains>();
        pool->listTypeTerrain = std::move(templates);
        for (auto& codes : scenes)
            pool->listSceneTerrain.emplace_back(std::move(codes));
        // Must follow the filling of both lists, since the build works from them.
        pool->CallStart();
        // The pool is built over several frames, and one step per object is enough to finish it.
        // Without this loop a controller could meet a half-built pool.
        for (int i = 0; i < pool->totalObject; ++i)
            Step();
        // Published last, so that Modules points only to a finished pool.
        game::Modules::poolTerrains = object;
        return pool;
    }

    /// A streamer on its own object, bound to the pool, normal scenes 0 and 1 unless told.
    game::TerrainController* MakeController(std::vector<int> normal = {0, 1},
                                            std::vector<int> bonus = {}) {
        // The scene owns the object and its controller, so the returned pointer must not be
        // deleted or used after the scene is gone.
        engine::GameObject* camera = scene.CreateGameObject("MainCamera");
        auto* controller = camera->AddComponent<game::TerrainController>();
        controller->listIndexScenesNormal = std::move(normal);
        controller->listIndexScenesBonus = std::move(bonus);
        return controller;
    }

    /// Codes of the placed segments, in placement order.
    static std::vector<std::string> Placed(const game::TerrainController& controller) {
        std::vector<std::string> out;
        for (const auto& segment : controller.listShowTerrain)
            out.push_back(segment->GetComponent<game::TerrainInformation>()->codeTerrain);
        return out;
    }

    // The local z of the segment's root, which is the centre of its length and not its near edge.
    static float Z(const engine::Ref<engine::GameObject>& segment) {
        return segment->transform().localPosition().z;
    }

    void Step(float dt = kStep) { scene.Step(dt); }

    // Members are destroyed in reverse order: the scene goes first, then the preferences, and the
    // folder that holds their database last.
    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
};
