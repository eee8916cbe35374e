/*
 * Provides the base fixture for the hero tests: a scene with a built hero already running on flat
 * ground, plus helpers that place boxes and step time. Its constructor first resets the static
 * engine and game state, then builds the hero and the ground, then lets the hero settle, so
 * derived fixtures and test bodies start from a running hero.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/hero/HeroBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/hero/HeroController.h"
#include "game/run/track/BarrierInformation.h"
#include "game/state/Modules.h"

namespace hero_test {

using namespace engine;
using game::HeroController;
using game::Modules;
using game::StatusGame;

/// A headless scene with hero 001 standing on a wide ground slab, in `play`, the guide done.
class HeroTest : public ::testing::Test {
protected:
    // Layers, collision rules, Modules and the hero's hooks are static and would carry over from
    // the previous test. They are reset before BuildHero and Box, which looks up layers by name.
    // The fixed seed makes random draws repeat from run to run.
    HeroTest() {
        LayerMask::ResetNames();
        Physics::ResetLayerCollisions();
        scene.MakeCurrent();
        Random::InitState(7);
        Modules::statusGame = StatusGame::play;
        Modules::gameGuide = "NO";
        Modules::stepGuide = 0;
        Modules::speedGame = 0.78f;
        Modules::speedAddMoreUse = 1;
        Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket =
            Modules::useJumper = Modules::useCable = Modules::useBonus = false;
        Modules::totalSkis = 5;
        Modules::allowUseHoverbike = true;
        Modules::curvedWorld = 1;
        Modules::panelGameGuide.reset();
        HeroController::hooks = {};
        heroObject = content::BuildHero(scene, nullptr);
        hero = heroObject->GetComponent<HeroController>();
        // Centred at y -0.5 and 1 high, the slab has its top face at y 0, the height the tests
        // measure from.
        Box("Ground", Vector3(0, -0.5f, 20), Vector3(30, 1, 80), "TKW-Terrain");
        Settle();
    }

    ~HeroTest() override { Modules::mainCharacter.reset(); }

    /// A static box of full size `size` centred at `at`, on a layer.
    GameObject* Box(const std::string& name, const Vector3& at, const Vector3& size,
                    const char* layer) {
        GameObject* o = scene.CreateGameObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>()->SetSize(size);
        o->SetLayer(LayerMask::NameToLayer(layer));
        return o;
    }

    /// A barrier box: on "TKW-Barrier" with a barrier record.
    GameObject* Barrier(const std::string& name, const Vector3& at, const Vector3& size,
                        bool neverDestroy = false) {
        GameObject* o = Box(name, at, size, "TKW-Barrier");
        o->AddComponent<game::BarrierInformation>()->neverDestroy = neverDestroy;
        return o;
    }

    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            scene.Step(dt);
    }

    /// Lets the hero drop onto the ground and start running.
    void Settle() {
        // 5 frames for the drop, then ReStart, then 30 frames, or half a second, of running before
        // the derived constructors go on.
        Frames(5);
        hero->ReStart();
        Frames(30);
    }

    float X() const { return heroObject->transform().position().x; }
    float Y() const { return heroObject->transform().position().y; }
    Rigidbody& Body() const { return *heroObject->GetComponent<Rigidbody>(); }
    Transform& ColliderTransform() const { return hero->myCollider->transform(); }

    // Owns the objects behind the raw pointers below. As a base class member it outlives the
    // destructor bodies of the derived fixtures, which can still clear handles to its objects.
    Scene scene;
    GameObject* heroObject = nullptr;
    HeroController* hero = nullptr;
};

}  // namespace hero_test
