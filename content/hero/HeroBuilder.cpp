/*
 * Builds the playable hero and the mood figures as templates that run on an empty root. For the
 * hero, FillHero makes the figure first, then adds collider, body, animation and controller, and
 * last the carried board and the shadow, which rely on the bones and points made before. The mood
 * figures reuse the same figure with one looping clip and no controller or physics. BuildHero puts
 * the default hero into a scene and publishes it through Modules.
 */
#include "content/hero/HeroBuilder.h"

#include "content/hero/BoardModels.h"
#include "content/hero/HeroClips.h"
#include "content/hero/HeroPose.h"
#include "content/track/SegmentKit.h"
#include "content/hero/HeroFigure.h"
#include "content/hero/HeroLooks.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/Game.h"
#include "game/progression/AddChangeMesh.h"
#include "game/progression/ChangeMeshHoverboard.h"
#include "game/progression/CheckUseSkis.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/ShadowFixed.h"
#include "game/state/Modules.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

// The board carried on the back while none is ridden: it takes the look of the chosen board.
void CarriedBoard(GameObject& hero) {
    engine::Scene& scene = hero.scene();
    engine::Transform* spine = hero.transform().Find(bone::spine);
    // Without a spine bone or any board row the hero gets neither the carried board nor the
    // CheckUseSkis component.
    if (!spine || BoardRows().empty())
        return;
    GameObject* back = scene.CreateGameObject("SkisBack", &spine->gameObject());
    back->transform().SetLocalPosition(Vector3(0, 0.42f, -0.44f));
    // Tilts the board to within 10 degrees of upright, so it lies along the back instead of
    // sticking out behind.
    back->transform().SetLocalRotation(engine::EulerDegrees(Vector3(-80, 0, 0)));
    back->transform().SetLocalScale(Vector3(0.7f, 0.7f, 0.7f));
    // The first board of the catalogue is only the starting look; the list below offers the mesh
    // of every board under its code.
    AddRenderer(*back, BoardMesh(BoardRows().front()), BoardMaterial(), false);
    back->AddComponent<game::AddChangeMesh>()->objectCheck = {
        "SkisLook", [](GameObject& look) {
            auto* change = look.AddComponent<game::ChangeMeshHoverboard>();
            for (const BoardRow& board : BoardRows())
                change->listHoverboard.push_back({board.code, BoardMesh(board), BoardMaterial()});
        }};
    auto* check = hero.AddComponent<game::CheckUseSkis>();
    // Looked up by name, so the figure must already exist; if the bone is missing, the field keeps
    // its default.
    if (engine::Transform* body = hero.transform().Find(bone::body))
        check->boneControllSkis = &body->gameObject();
    check->meshShowSkis = back;
}

void FillHero(GameObject& root, const HeroRow& row) {
    game::RegisterLayers();  // the layers below are looked up by name
    engine::Scene& scene = root.scene();
    GameObject* hero = &root;
    // Must come before CarriedBoard, which searches for the bones by name.
    BuildHeroFigure(scene, hero, row.code);

    GameObject* collider = scene.CreateGameObject("myCollider", hero);
    // The centre at 1.3 is half the height of 2.6, so the box stands on the root's origin instead
    // of sinking into the ground.
    collider->transform().SetLocalPosition(Vector3(0, 1.3f, 0));
    collider->transform().SetLocalScale(Vector3(1.1f, 2.6f, 1.0f));
    collider->AddComponent<engine::BoxCollider>();
    GameObject* ray = scene.CreateGameObject("pointCheckRay", hero);
    ray->transform().SetLocalPosition(Vector3(0, 2.3f, 0));
    GameObject* show = scene.CreateGameObject("pointShowHero", hero);
    show->transform().SetLocalPosition(Vector3(0, 1.4f, 0));
    const int heroLayer = engine::LayerMask::NameToLayer("TKW-Hero");
    hero->SetLayer(heroLayer);
    collider->SetLayer(heroLayer);

    auto* body = hero->AddComponent<engine::Rigidbody>();
    // The code places the hero in x and z; physics only carries it up and down.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation |
                         engine::RigidbodyConstraints::FreezePositionX |
                         engine::RigidbodyConstraints::FreezePositionZ);
    // Smooths the motion between physics steps, which need not coincide with drawn frames.
    body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);

    auto* animation = hero->AddComponent<engine::Animation>();
    // Nothing may start by itself here: the controller holds this animation and receives its clips
    // further down.
    animation->playAutomatically = false;

    auto* controller = hero->AddComponent<game::HeroController>();
    controller->aniHero = animation;
    controller->myCollider = collider;
    controller->pointCheckRay = ray;
    controller->pointShowHero = show;
    controller->idHero = row.code;
    controller->codeBody = row.body;
    controller->costHero = row.price;
    controller->noteHero = row.note;
    // With an empty board catalogue mySkis keeps its default.
    if (!BoardRows().empty())
        controller->mySkis = BoardPrefab(BoardRows().front());
    // Hero 001's own pace: brisk lane changes and a jump that clears a low barrier in time.
    controller->speedMoveLeftRight = 11;
    controller->speedMoveBack = 9;
    controller->speedJumpNormal = 6.5f;
    controller->speedJumpPower = 7;
    controller->speedJumpRocket = 5;
    controller->speedJumpJumper = 7;
    controller->speedJumpCable = 5;
    controller->speedJumpBonus = 5;
    controller->speedBalloonFly = 12;
    // The style comes from this hero's look, the same source the mood figures use, so one hero
    // moves alike in both.
    AssignHeroClips(*controller, HeroLookOf(row.code).style);

    CarriedBoard(*hero);

    auto* shadow = hero->AddComponent<game::ShadowFixed>();
    shadow->fakeShadow = HeroShadowPrefab();
    // The shadow's ray point is 1.4 above the root, inside the hero's own collider box.
    shadow->pointRaycast = show;
    const int terrain = engine::LayerMask::NameToLayer("TKW-Terrain");
    const int barrier = engine::LayerMask::NameToLayer("TKW-Barrier");
    // Terrain, barriers and layer 0 are combined into one mask. The hero's layer is left out, so
    // that the shadow does not land on the hero.
    shadow->colliderAllow = engine::LayerMask::Bit(terrain) | engine::LayerMask::Bit(barrier) |
                            engine::LayerMask::Bit(0);

}

}  // namespace

engine::Prefab HeroPrefab(const HeroRow& row) {
    // The row is captured by value: HeroPrefab() may pass a temporary row, which is gone by the
    // time the builder runs.
    return {row.code, [row](GameObject& root) { FillHero(root, row); }};
}

engine::Prefab HeroMoodPrefab(const HeroRow& row, HeroMood mood) {
    // Indexed by the value of HeroMood, so the names must stay in the order of the enum, and a new
    // mood needs a name here.
    static const char* const kNames[] = {"IdelStun", "IdelWin", "IdelLose"};
    const std::string name = kNames[static_cast<int>(mood)];
    return {name + row.code, [row, mood](GameObject& root) {
                BuildHeroFigure(root.scene(), &root, row.code);
                auto* animation = root.AddComponent<engine::Animation>();
                engine::AnimationState* state =
                    animation->AddClip(MoodClip(mood, HeroLookOf(row.code).style));
                state->wrapMode = engine::WrapMode::loop;
                // The clip just added becomes the default, which is what automatic playing starts
                // with; no controller is there to start it.
                animation->defaultClip = state->clip()->name();
                animation->playAutomatically = true;
            }};
}

// The first catalogue row is the default hero. With no rows, a free hero "001" with body "N01"
// stands in, so there is a template in either case.
engine::Prefab HeroPrefab() {
    return HeroPrefab(HeroRows().empty() ? HeroRow{"001", 0, 0, "N01", false, ""}
                                         : HeroRows().front());
}

GameObject* BuildHero(engine::Scene& scene, GameObject* parent) {
    game::RegisterLayers();
    GameObject* hero = scene.Instantiate(HeroPrefab(), parent);
    // Set only after the hero has been instantiated, so code that runs during its construction
    // does not yet find it here. The latest hero built is the one published.
    game::Modules::mainCharacter = hero;
    return hero;
}

}  // namespace content
