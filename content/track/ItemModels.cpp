/*
 * Builds the coins and items lying on the track, the pools of high pickups and effects, and the
 * particle systems of the board. A spot is made in two layers: Spot gives it the trigger and item
 * data, then SpinningModel hangs the visible mesh beneath it. EquipPoolOthers reuses the same spot
 * builders for its pooled pickups and switches those off, while effects stay active with their
 * particles idle. Particle systems all start from Idle, so nothing is emitted until something
 * plays them. Coin and key meshes live in function statics and are shared by their copies.
 */
#include "content/track/ItemModels.h"

#include <memory>

#include "content/track/ColourAidMarks.h"
#include "content/track/PickupModels.h"
#include "content/track/SegmentColliders.h"
#include "content/track/SegmentKit.h"
#include "content/track/TrackAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "game/run/hero/HighItemsController.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/hero/PlayParticle.h"
#include "game/run/hero/PlaySparksSkis.h"
#include "game/run/hero/RotateZModels.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

const Color kGold{1, 0.8f, 0.15f};
const Color kGoldRim{0.85f, 0.55f, 0.08f};
const Color kShardBlue{0.35f, 0.75f, 1};

// These four are the pool sizes: EquipPoolOthers creates this many of each up front, all parked
// under the same object.
constexpr int kHighCoins = 40;
constexpr int kFlashes = 12;
constexpr int kCoinEffects = 8;
constexpr int kItemEffects = 4;

// A face-up coin: the model stands it up and spins it about the vertical. One mesh with the
// colour-vision aid's mark and one without, each built once and shared by every coin. The far
// coin is a few pixels wide, where the round one's extra corners cannot show: six sides do.
std::shared_ptr<engine::Mesh> CoinMesh(bool far = false) {
    static std::shared_ptr<engine::Mesh> meshes[2][2];
    // The setting is read on each call, so a change affects coins built afterwards; those already
    // built keep the mesh they were given.
    const bool marked = aid::On();
    std::shared_ptr<engine::Mesh>& mesh = meshes[far ? 1 : 0][marked ? 1 : 0];
    if (!mesh) {
        const int sides = far ? 6 : 14;
        MeshKit kit;
        kit.Cylinder(Vector3(0, -0.07f, 0), 0.46f, 0.14f, sides, kGoldRim);
        // The inner disc is narrower but 0.02 taller and starts 0.01 lower, so it stands proud of
        // the rim on both faces and the gold is not buried inside it.
        kit.Cylinder(Vector3(0, -0.08f, 0), 0.34f, 0.16f, sides, kGold);
        if (marked)
            aid::Coin(kit);
        mesh = kit.Build();
    }
    return mesh;
}

// The key is modelled lying flat, with its round head towards +z and two teeth on the +x side of
// the shaft. SpinningModel stands it upright, as it does the coin. The lambda runs on the first
// call only, and later calls return the same mesh.
std::shared_ptr<engine::Mesh> KeyMesh() {
    static std::shared_ptr<engine::Mesh> mesh = [] {
        MeshKit kit;
        kit.Cylinder(Vector3(0, -0.06f, 0.42f), 0.34f, 0.12f, 12, kGold);
        // The shaft spans z from -0.65 to 0.25 and the head begins at 0.08, so the two overlap and
        // leave no gap.
        kit.Box(Vector3(0, 0, -0.2f), Vector3(0.16f, 0.12f, 0.9f), kGold);
        kit.Box(Vector3(0.14f, 0, -0.5f), Vector3(0.18f, 0.12f, 0.12f), kGoldRim);
        kit.Box(Vector3(0.14f, 0, -0.3f), Vector3(0.14f, 0.12f, 0.1f), kGoldRim);
        return kit.Build();
    }();
    return mesh;
}

// The spinning model under a spot: stood up so that its own z is the vertical it turns about.
GameObject* SpinningModel(GameObject& spot, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, float speed) {
    GameObject* model = AddChild(spot, "Model", Vector3(0));
    model->transform().SetLocalEulerAngles(Vector3(-90, 0, 0));
    AddRenderer(*model, std::move(mesh), std::move(material), false);
    auto* spin = model->AddComponent<game::RotateZModels>();
    spin->speedRotate = speed;
    // The spin component is given the same tilt as the transform above; a change to one has to be
    // made in the other.
    spin->originAngle = Vector3(-90, 0, 0);
    spin->startStatus = true;
    return model;
}

// The part common to coins and items: a trigger box centred on the object and the data saying what
// was touched. It adds no model, so the caller's first child becomes the spot's first child.
GameObject* Spot(GameObject& parent, const char* name, const Vector3& position,
                 game::TypeItems kind, bool high, const Vector3& box) {
    GameObject* spot = AddChild(parent, name, position);
    AddBox(*spot, Vector3(0), box, "Default", true);
    auto* info = spot->AddComponent<game::ItemInformation>();
    info->typeItem = kind;
    info->heightItem = high;
    return spot;
}

// A particle system that waits to be played (a new one starts on its own).
engine::ParticleSystem* Idle(GameObject& object) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    // The flag is cleared only once the component is already attached, so Stop and Clear undo
    // anything it began by then.
    particles->Stop();
    particles->Clear();
    return particles;
}

// Sets up a one-shot spray: with a rate of 0 and a single burst at time 0, one play gives exactly
// `count` particles, which fade to clear over their life. Callers may override fields on the
// returned system, as the flashes and shards do.
engine::ParticleSystem* Particles(GameObject& object, const Color& color, int count, float speed,
                                  float size, float life) {
    auto* particles = Idle(object);
    particles->looping = false;
    particles->duration = 0.3f;
    particles->emissionRate = 0;
    particles->bursts = {{0, count}};
    particles->startColor = color;
    particles->startSpeed = speed;
    particles->startSize = size;
    particles->startLifetime = life;
    particles->shape = engine::ParticleShape::Sphere;
    particles->shapeRadius = 0.3f;
    // Particles already thrown stay where they are in the world when their object moves on.
    particles->simulationSpace = engine::SimulationSpace::World;
    particles->colorOverLifetime = {{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
    // The seed follows from the count alone, so systems with equal counts share a seed; 18 sparks
    // give seed 19.
    particles->randomSeed = 1 + static_cast<std::uint32_t>(count);
    return particles;
}

// A pooled pickup effect: its sound and a child of sparks (and, for items, a ring of light).
GameObject* PickupEffect(GameObject& pool, const char* name, bool coins) {
    // Effects wait far below the track and, unlike the pooled coins and items, are not
    // deactivated.
    GameObject* effect = AddChild(pool, name, Vector3(0, -100, 0));
    effect->AddComponent<game::PlayParticle>()->audioPlay = TrackSound(coins ? "EatCoin" : "EatItem");
    GameObject* sparks = AddChild(*effect, "Sparks", Vector3(0));
    if (coins) {
        Particles(*sparks, Color(1, 0.85f, 0.2f), 18, 6, 0.2f, 0.35f);
    } else {
        Particles(*sparks, Color(1, 1, 1), 26, 7, 0.3f, 0.5f);
        GameObject* glow = AddChild(*effect, "Glow", Vector3(0));
        // Six large, slow particles make a soft glow, against the 26 small, fast sparks above.
        Particles(*glow, Color(0.5f, 1, 0.6f), 6, 1, 1.4f, 0.3f);
    }
    return effect;
}

}  // namespace

GameObject* CoinSpot(GameObject& parent, const Vector3& position, bool high) {
    GameObject* spot = Spot(parent, "Coin", position, game::TypeItems::coin, high,
                            Vector3(1.2f, 1.2f, 0.8f));
    GameObject* model =
        SpinningModel(*spot, CoinMesh(), GlowMaterial(Color(1, 0.95f, 0.7f)), 180);
    auto* renderer = model->GetComponent<engine::MeshRenderer>();
    // The cheaper mesh stands in from 80 units away. It comes from the same cache and carries the
    // same aid mark as the near one.
    renderer->farMesh = CoinMesh(true);
    renderer->farDistance = 80;
    return spot;
}

GameObject* ItemSpot(GameObject& parent, const Vector3& position, game::TypeItems kind,
                     bool high) {
    // The balloon is the exception throughout: a larger trigger, a slower turn, a prefab of its
    // own and a different ring argument.
    const bool balloon = kind == game::TypeItems::balloon;
    const Vector3 box = balloon ? Vector3(3, 4, 2.5f) : Vector3(1.6f, 1.6f, 1.6f);
    GameObject* spot = Spot(parent, "ItemSpot", position, kind, high, box);
    // Keys have their own mesh here; other kinds ask PickupMesh, and a kind for which it returns
    // null keeps its trigger but gets no spinning model. The model is added before the ring, so
    // that it stays the first child.
    if (kind == game::TypeItems::key) {
        SpinningModel(*spot, KeyMesh(), GlowMaterial(Color(1, 0.95f, 0.7f)), 120);
    } else if (auto mesh = PickupMesh(kind)) {
        SpinningModel(*spot, std::move(mesh), WorldMaterial(), balloon ? 25.0f : 90.0f);
    }
    if (balloon)
        spot->GetComponent<game::ItemInformation>()->prefabModel = BalloonPrefab();
    // Spots on the ground get the ring of light; flight-layer ones float free.
    if (!high && kind != game::TypeItems::key)
        GlowRing(*spot, kind, balloon ? 0 : 1.3f);
    return spot;
}

// Fills the generator's five lists with ready-made objects. Coins and items are built as high
// spots, which leaves out the ring of light, and are switched off until needed; flashes and
// effects remain active but silent.
void EquipPoolOthers(GameObject& poolOthers) {
    auto* pool = poolOthers.AddComponent<game::HighItemsController>();
    for (int i = 0; i < kHighCoins; ++i) {
        GameObject* coin = CoinSpot(poolOthers, Vector3(0, -100, 0), true);
        coin->SetActive(false);
        pool->listCoins.emplace_back(coin);
    }
    // One item of each kind is made, and listItems keeps this order.
    for (game::TypeItems kind : {game::TypeItems::magnet, game::TypeItems::sneaker,
                                 game::TypeItems::xpoint, game::TypeItems::key,
                                 game::TypeItems::jetpack, game::TypeItems::hoverbike}) {
        GameObject* item = ItemSpot(poolOthers, Vector3(0, -100, 0), kind, true);
        item->SetActive(false);
        pool->listItems.emplace_back(item);
    }
    for (int i = 0; i < kFlashes; ++i) {
        GameObject* flash = AddChild(poolOthers, "CoinFlash", Vector3(0, -100, 0));
        // A single particle with no speed, emitted from a point and simulated locally, gives one
        // flash that stays with its object. Shape and space are set after the call because
        // Particles chooses a sphere and world space.
        auto* particles = Particles(*flash, Color(1, 0.9f, 0.45f), 1, 0, 1.6f, 0.25f);
        particles->shape = engine::ParticleShape::Point;
        particles->simulationSpace = engine::SimulationSpace::Local;
        pool->listParCoins.emplace_back(flash);
    }
    for (int i = 0; i < kCoinEffects; ++i)
        pool->listParEatCoins.emplace_back(PickupEffect(poolOthers, "EatCoins", true));
    for (int i = 0; i < kItemEffects; ++i)
        pool->listParEatItems.emplace_back(PickupEffect(poolOthers, "EatItems", false));
}

// Returns the system idle and leaves playing it to the caller. Its shards start half a unit above
// the parent and, unlike the other sprays here, are given gravity.
engine::ParticleSystem* SkisShards(GameObject& parent) {
    GameObject* shards = AddChild(parent, "ParSkisCollider", Vector3(0, 0.5f, 0));
    auto* particles = Particles(*shards, kShardBlue, 30, 8, 0.25f, 0.7f);
    particles->gravityModifier = 1.2f;
    return particles;
}

// Makes one idle emitter for each edge near the board's tail and stores them in the player
// component as left (negative x) and right, so that either side can be played alone.
void SkisEdgeSparks(GameObject& board) {
    auto* player = board.AddComponent<game::PlaySparksSkis>();
    for (float x : {-0.4f, 0.4f}) {
        GameObject* edge = AddChild(board, x < 0 ? "SparkLeft" : "SparkRight", Vector3(x, 0, -0.7f));
        auto* sparks = Idle(*edge);
        // One burst of a wall ride's length: the ride lasts until its rise tops out.
        sparks->looping = false;
        // At the rate of 140 a second set below, one play gives about 84 sparks.
        sparks->duration = 0.6f;
        // Thick and bright enough to read at the edge of a fast-moving screen.
        sparks->emissionRate = 140;
        sparks->startColor = Color(1, 0.92f, 0.55f);
        sparks->startSpeed = 4;
        sparks->startSize = 0.22f;
        sparks->startLifetime = 0.35f;
        sparks->coneAngle = 35;
        sparks->simulationSpace = engine::SimulationSpace::World;
        // Different seeds keep the two edges from throwing the same pattern.
        sparks->randomSeed = x < 0 ? 11 : 12;
        // A half turn about y points the emitter's own z axis towards the rear of the board.
        edge->transform().SetLocalEulerAngles(Vector3(0, 180, 0));
        (x < 0 ? player->parLeft : player->parRight) = sparks;
    }
}

}  // namespace content
