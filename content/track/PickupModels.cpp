/*
 * Builds low-poly pickup models out of coloured boxes, cylinders and spheres, along with the ring
 * of light beneath a spot and the balloon prefab. A request for a model first turns away the kinds
 * that have none, then looks in a cache shared by all callers, and on a miss lets Fill choose the
 * shape function whose parts are merged into one mesh. The shape functions work with y up, and
 * UprightKit turns each part so that up becomes z. Whoever shows such a mesh has to turn it back
 * by -90 degrees about x, as BalloonPrefab does.
 */
#include "content/track/PickupModels.h"

#include <cmath>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "content/track/ColourAidMarks.h"
#include "content/track/SegmentKit.h"
#include "content/track/TrackAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Meshes.h"

namespace content {

using engine::Color;
using engine::Matrix4;
using engine::Vector3;
using game::TypeItems;

namespace {

const Color kWhite{1, 1, 1};
const Color kSilver{0.82f, 0.84f, 0.9f};
const Color kDark{0.18f, 0.18f, 0.22f};
const Color kGoldTone{1, 0.8f, 0.15f};

// Parts are placed with y up; the kit stands them on their side, as the spot turns its model
// back up to spin it about the vertical.
class UprightKit {
public:
    void Box(const Vector3& center, const Vector3& size, const Color& color, float turnZ = 0) {
        Put(engine::Meshes::Box(size, color), center, turnZ);
    }
    // center is the middle of the prism, whereas MeshKit::Cylinder takes the base and lifts it by
    // half the height, so positions cannot be copied between the two. The axis is y until turned:
    // turnZ 90 lays it along x, turnX 90 points it along z.
    void Cylinder(const Vector3& center, float radius, float height, int sides, const Color& color,
                  float turnZ = 0, float turnX = 0) {
        Put(engine::Meshes::Cylinder(radius, height, sides, color), center, turnZ, turnX);
    }
    void Sphere(const Vector3& center, float radius, const Color& color) {
        Put(engine::Meshes::Sphere(radius, 6, 10, color), center, 0);
    }
    std::shared_ptr<engine::Mesh> Build() const { return kit_.Build(); }

private:
    // The matrix multiplied in last acts first: a part is tilted by turnX, then turnZ, about its
    // own middle, then moved to center, and at the end laid over by 90 degrees about x. A part at
    // (0, 0.35, 0) ends at (0, 0, 0.35). Putting the translate call after the turn calls would
    // swing center around the origin instead.
    void Put(engine::Mesh mesh, const Vector3& center, float turnZ, float turnX = 0) {
        Matrix4 m = glm::rotate(Matrix4(1.0f), glm::radians(90.0f), Vector3(1, 0, 0));
        m = glm::translate(m, center);
        m = glm::rotate(m, glm::radians(turnZ), Vector3(0, 0, 1));
        m = glm::rotate(m, glm::radians(turnX), Vector3(1, 0, 0));
        kit_.Shape(std::move(mesh), m);
    }
    MeshKit kit_;
};

void Sneaker(UprightKit& k) {
    const Color shoe{0.2f, 0.85f, 0.4f};
    k.Box(Vector3(0, -0.1f, 0.05f), Vector3(0.5f, 0.35f, 1.0f), shoe);
    k.Box(Vector3(0, 0.2f, -0.2f), Vector3(0.5f, 0.35f, 0.5f), shoe);
    k.Box(Vector3(0, -0.32f, 0.05f), Vector3(0.56f, 0.12f, 1.08f), kWhite);
    // side mirrors both place and tilt: the feathers at x = 0.38, 0.5 and 0.62 turn by 35, 47 and
    // 59 degrees on one side and by the negatives on the other.
    for (int side : {-1, 1}) {
        // Three feathers of a wing at each heel.
        for (int f = 0; f < 3; ++f)
            k.Box(Vector3(side * (0.38f + f * 0.12f), 0.3f + f * 0.08f, -0.35f),
                  Vector3(0.14f, 0.5f - f * 0.1f, 0.08f), kWhite, side * (35.0f + f * 12));
    }
}

void Magnet(UprightKit& k) {
    const Color red{0.92f, 0.15f, 0.18f};
    for (int side : {-1, 1}) {
        k.Box(Vector3(side * 0.36f, 0.1f, 0), Vector3(0.28f, 0.7f, 0.3f), red);
        k.Box(Vector3(side * 0.36f, 0.56f, 0), Vector3(0.3f, 0.24f, 0.32f), kSilver);
        // The elbow bridges the straight arm and the bottom bar; its tilt takes the sign of side,
        // or one corner would bend the wrong way.
        k.Box(Vector3(side * 0.24f, -0.34f, 0), Vector3(0.28f, 0.28f, 0.3f), red, side * 40.0f);
    }
    k.Box(Vector3(0, -0.45f, 0), Vector3(0.4f, 0.26f, 0.3f), red);
}

void Jetpack(UprightKit& k) {
    const Color tank{0.95f, 0.5f, 0.12f};
    for (int side : {-1, 1}) {
        k.Cylinder(Vector3(side * 0.26f, 0.05f, 0), 0.22f, 0.9f, 10, tank);
        // Cap and nozzle each reach 0.01 into the tank, which spans -0.4 to 0.5, so no gap shows
        // at either end.
        k.Cylinder(Vector3(side * 0.26f, 0.56f, 0), 0.16f, 0.14f, 10, kSilver);
        k.Cylinder(Vector3(side * 0.26f, -0.5f, 0), 0.14f, 0.22f, 8, kDark);
    }
    k.Box(Vector3(0, 0.1f, -0.12f), Vector3(0.3f, 0.5f, 0.2f), kSilver);
}

void Hoverbike(UprightKit& k) {
    const Color body{0.25f, 0.55f, 1};
    k.Box(Vector3(0, 0, 0), Vector3(0.5f, 0.3f, 1.3f), body);
    k.Box(Vector3(0, 0.25f, 0.35f), Vector3(0.36f, 0.3f, 0.3f), kWhite);
    k.Box(Vector3(0, 0.45f, 0.5f), Vector3(0.8f, 0.08f, 0.1f), kDark);
    // No turn is given, so these cylinders keep their upright axis and lie as flat discs under the
    // body.
    for (float z : {-0.55f, 0.55f})
        k.Cylinder(Vector3(0, -0.25f, z), 0.34f, 0.1f, 10, Color(0.4f, 0.95f, 1));
}

void Trampoline(UprightKit& k) {
    k.Cylinder(Vector3(0, 0.25f, 0), 0.75f, 0.12f, 12, Color(0.2f, 0.4f, 1));
    k.Cylinder(Vector3(0, 0.33f, 0), 0.6f, 0.04f, 12, kDark);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns starting at 45 degrees put the legs about 0.39 out along both x and z.
        // Their tops at 0.2 end just inside the pad, whose underside is at 0.19.
        const float a = static_cast<float>(i) * 1.5708f + 0.785f;
        k.Cylinder(Vector3(std::cos(a) * 0.55f, -0.1f, std::sin(a) * 0.55f), 0.08f, 0.6f, 6,
                   kSilver);
    }
}

// "2x" in blocks, facing the hero.
void Multiplier(UprightKit& k) {
    const Color c{0.85f, 0.35f, 0.95f};
    const float x = -0.32f;
    k.Box(Vector3(x, 0.4f, 0), Vector3(0.42f, 0.12f, 0.16f), c);
    k.Box(Vector3(x + 0.17f, 0.22f, 0), Vector3(0.12f, 0.3f, 0.16f), c);
    k.Box(Vector3(x, 0.02f, 0), Vector3(0.42f, 0.12f, 0.16f), c);
    k.Box(Vector3(x - 0.17f, -0.18f, 0), Vector3(0.12f, 0.3f, 0.16f), c);
    k.Box(Vector3(x, -0.38f, 0), Vector3(0.42f, 0.12f, 0.16f), c);
    k.Box(Vector3(0.3f, -0.12f, 0), Vector3(0.1f, 0.55f, 0.16f), kWhite, 40);
    k.Box(Vector3(0.3f, -0.12f, 0), Vector3(0.1f, 0.55f, 0.16f), kWhite, -40);
}

void Hoverboard(UprightKit& k) {
    k.Box(Vector3(0), Vector3(0.55f, 0.1f, 1.4f), Color(0.6f, 0.28f, 0.9f), 0);
    // The strip is sunk into the deck but rises to 0.075 against the deck's 0.05; equal heights
    // would make the two faces flicker.
    k.Box(Vector3(0, 0.02f, 0), Vector3(0.16f, 0.11f, 1.25f), Color(0.98f, 0.85f, 0.2f));
}

void HeadStart(UprightKit& k) {
    // turnX 90 stands the disc on edge with its flat side along z. The strokes stick out 0.07 in
    // front of it, the two short ones leaning together at the top into an arrow that points up.
    k.Cylinder(Vector3(0), 0.55f, 0.12f, 14, Color(0.16f, 0.55f, 0.95f), 0, 90);
    k.Box(Vector3(0, -0.1f, -0.08f), Vector3(0.16f, 0.5f, 0.1f), kWhite);
    k.Box(Vector3(-0.12f, 0.18f, -0.08f), Vector3(0.14f, 0.34f, 0.1f), kWhite, -40);
    k.Box(Vector3(0.12f, 0.18f, -0.08f), Vector3(0.14f, 0.34f, 0.1f), kWhite, 40);
}

void Star(UprightKit& k) {
    const Color c{1, 0.85f, 0.1f};
    // Each bar runs through the centre and so makes two tips: five bars 72 degrees apart give ten
    // tips at steps of 36 degrees.
    for (int i = 0; i < 5; ++i)
        k.Box(Vector3(0), Vector3(0.2f, 1.1f, 0.18f), c, static_cast<float>(i) * 72 + 0.1f);
    k.Cylinder(Vector3(0), 0.25f, 0.22f, 5, Color(1, 0.6f, 0.1f), 0, 90);
}

void MysteryBox(UprightKit& k) {
    k.Box(Vector3(0), Vector3(0.9f, 0.9f, 0.9f), Color(0.55f, 0.2f, 0.85f));
    // The "?" on the front and back.
    for (float z : {-0.47f, 0.47f}) {
        k.Box(Vector3(0, 0.25f, z), Vector3(0.34f, 0.08f, 0.04f), kGoldTone);
        k.Box(Vector3(0.13f, 0.14f, z), Vector3(0.08f, 0.2f, 0.04f), kGoldTone);
        k.Box(Vector3(0.03f, 0.02f, z), Vector3(0.2f, 0.08f, 0.04f), kGoldTone);
        k.Box(Vector3(0, -0.08f, z), Vector3(0.08f, 0.14f, 0.04f), kGoldTone);
        k.Box(Vector3(0, -0.28f, z), Vector3(0.08f, 0.08f, 0.04f), kGoldTone);
    }
}

void Chest(UprightKit& k) {
    const Color wood{0.6f, 0.35f, 0.15f};
    k.Box(Vector3(0, -0.15f, 0), Vector3(1.4f, 0.7f, 0.9f), wood);
    // turnZ 90 lays the cylinder along x with its middle at the body's top, y = 0.2, so the lower
    // half is hidden in the wood and the upper half forms the lid.
    k.Cylinder(Vector3(0, 0.2f, 0), 0.45f, 1.4f, 8, Shade(wood, 0.15f), 90);
    for (float x : {-0.5f, 0.5f})
        k.Box(Vector3(x, 0, 0), Vector3(0.12f, 1.1f, 0.96f), kGoldTone);
    k.Box(Vector3(0, 0.05f, -0.47f), Vector3(0.22f, 0.26f, 0.06f), kGoldTone);
}

void Key(UprightKit& k) {
    k.Cylinder(Vector3(0, 0.35f, 0), 0.26f, 0.12f, 12, kGoldTone, 0, 90);
    k.Box(Vector3(0, -0.15f, 0), Vector3(0.14f, 0.8f, 0.12f), kGoldTone);
    k.Box(Vector3(0.14f, -0.45f, 0), Vector3(0.16f, 0.1f, 0.12f), kGoldTone);
    k.Box(Vector3(0.12f, -0.28f, 0), Vector3(0.12f, 0.08f, 0.12f), kGoldTone);
}

void Balloon(UprightKit& k, float lift) {
    const Color red{0.92f, 0.2f, 0.18f};
    k.Sphere(Vector3(0, lift + 2.6f, 0), 1.7f, red);
    for (float y : {-0.9f, 0.0f, 0.9f})
        k.Cylinder(Vector3(0, lift + 2.6f + y, 0), y == 0 ? 1.74f : 1.48f, 0.36f, 10,
                   Color(1, 0.9f, 0.3f));
    k.Box(Vector3(0, lift, 0), Vector3(0.9f, 0.6f, 0.9f), Color(0.55f, 0.35f, 0.15f));
    for (int sx : {-1, 1})
        for (int sz : {-1, 1})
            k.Box(Vector3(sx * 0.4f, lift + 0.75f, sz * 0.4f), Vector3(0.04f, 0.9f, 0.04f), kDark);
}

// Kinds without a case of their own, such as missions, come out as a star. The balloon is lowered
// so that basket (-1.2) and envelope (1.4) lie on either side of the spot's centre.
void Fill(UprightKit& k, TypeItems kind) {
    switch (kind) {
        case TypeItems::sneaker: Sneaker(k); break;
        case TypeItems::magnet: Magnet(k); break;
        case TypeItems::jetpack: Jetpack(k); break;
        case TypeItems::hoverbike: Hoverbike(k); break;
        case TypeItems::trampoline: Trampoline(k); break;
        case TypeItems::xpoint: Multiplier(k); break;
        case TypeItems::hoverboard: Hoverboard(k); break;
        case TypeItems::headStart: HeadStart(k); break;
        case TypeItems::scoreBooster: Star(k); break;
        case TypeItems::mysteryBox: MysteryBox(k); break;
        case TypeItems::boxBonus: Chest(k); break;
        case TypeItems::balloon: Balloon(k, -1.2f); break;
        case TypeItems::key: Key(k); break;
        default: Star(k); break;
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> PickupMesh(TypeItems kind) {
    // These kinds leave before the cache is touched; otherwise Fill would give them its default
    // star.
    switch (kind) {
        case TypeItems::coin:
        case TypeItems::nextGate:
        case TypeItems::startTunner:
        case TypeItems::endTunner:
        case TypeItems::roadBonus:
            return nullptr;
        default:
            break;
    }
    static std::map<TypeItems, std::shared_ptr<engine::Mesh>> cache;
    // Indexing inserts a null entry for a new kind, and writing through the reference keeps the
    // mesh for later calls. Spots of one kind share that mesh, so changing it in place would alter
    // them all. The map has no lock, so calls must not overlap between threads.
    std::shared_ptr<engine::Mesh>& mesh = cache[kind];
    if (!mesh) {
        UprightKit kit;
        Fill(kit, kind);
        mesh = kit.Build();
    }
    return mesh;
}

Color PickupGlow(TypeItems kind) {
    switch (kind) {
        case TypeItems::magnet: return {1, 0.35f, 0.35f};
        case TypeItems::sneaker: return {0.45f, 1, 0.5f};
        case TypeItems::jetpack: return {1, 0.65f, 0.25f};
        case TypeItems::hoverbike: return {0.4f, 0.8f, 1};
        case TypeItems::trampoline: return {0.45f, 0.6f, 1};
        case TypeItems::xpoint: return {0.9f, 0.5f, 1};
        case TypeItems::mysteryBox: return {0.75f, 0.4f, 1};
        case TypeItems::roadBonus: return {1, 0.9f, 0.3f};
        default: return {1, 0.95f, 0.6f};
    }
}

void GlowRing(engine::GameObject& spot, TypeItems kind, float depth) {
    engine::GameObject* ring = AddChild(spot, "GlowRing", Vector3(0, -depth, 0));
    MeshKit kit;
    const Color c = PickupGlow(kind);
    const bool marked = aid::On();
    constexpr int kSegments = 12;
    for (int i = 0; i < kSegments; ++i) {
        const float a = static_cast<float>(i) * 6.2832f / kSegments;
        Matrix4 m = glm::translate(Matrix4(1.0f), Vector3(std::cos(a) * 0.9f, 0, std::sin(a) * 0.9f));
        // Turning by -a points the segment's x outward and its long z side along the circle: at i
        // = 3, a quarter turn, it sits at (0, 0, 0.9) with its length along x. Turning by +a would
        // set most segments askew.
        m = glm::rotate(m, -a, Vector3(0, 1, 0));
        // The aid's inked segments stand up as posts, so the pattern shows from the side too.
        if (marked && aid::RingSegmentInked(kind, i))
            kit.Shape(engine::Meshes::Box(Vector3(0.16f, 0.32f, 0.4f), aid::kInk),
                      glm::translate(m, Vector3(0, 0.16f, 0)));
        else
            kit.Shape(engine::Meshes::Box(Vector3(0.14f, 0.03f, 0.5f), c), m);
    }
    // The disc's top at 0.01 stays below the segments' 0.015, and its radius stops short of their
    // inner edge at 0.83.
    kit.Cylinder(Vector3(0, -0.01f, 0), 0.7f, 0.02f, 12, Shade(c, -0.35f));
    AddRenderer(*ring, kit.Build(), GlowMaterial(Color(1, 1, 1)), false);
}

engine::Prefab BalloonPrefab() {
    return {"HotAirBalloon", [](engine::GameObject& root) {
                // Stood up like a spot's model; the worn copy does not spin.
                UprightKit k;
                Balloon(k, 2.4f);
                engine::GameObject* model = AddChild(root, "Balloon", Vector3(0));
                // Undoes the quarter turn UprightKit applied; without it the balloon would lie
                // along z.
                model->transform().SetLocalEulerAngles(Vector3(-90, 0, 0));
                AddRenderer(*model, k.Build(), WorldMaterial(), false);
            }};
}

}  // namespace content
