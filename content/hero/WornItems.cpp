/*
 * Builds the models worn during power-ups out of boxes and cylinders, and attaches to each the
 * data that says which bone it hangs from. Every function returns a prefab, a name plus a builder
 * that fills a root object with mesh, renderer and placement, so no geometry is made until the
 * prefab is used. Shoes and magnet also carry a MagnetController with their pull type.
 * EquipWornItems stores the five prefabs in the page.
 */
#include "content/hero/WornItems.h"

#include <string>
#include <utility>

#include "content/track/SegmentKit.h"
#include "content/track/TrackAssets.h"
#include "engine/core/GameObject.h"
#include "game/run/hero/MagnetController.h"
#include "game/state/ItemAddHero.h"
#include "game/ui/PageMainGame.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

const Color kWing{1, 1, 1};
const Color kSilver{0.82f, 0.84f, 0.9f};
const Color kDark{0.18f, 0.18f, 0.22f};

// Records where the model sits relative to the named bone, at scale 1. Each call adds another
// ItemAddHero to the root, so a builder calls it once.
void Place(GameObject& root, const char* bone, const Vector3& point, const Vector3& angle = {}) {
    root.AddComponent<game::ItemAddHero>()->setupItem.push_back(
        {"N01", bone, point, angle, Vector3(1, 1, 1)});
}

}  // namespace

engine::Prefab WornShoePrefab(bool left) {
    return {left ? "ShoeLeft" : "ShoeRight", [left](GameObject& root) {
                MeshKit kit;
                const Color green{0.2f, 0.85f, 0.4f};
                kit.Box(Vector3(0, 0, 0), Vector3(0.26f, 0.16f, 0.46f), green);
                // The sole is 0.01 wider and 0.02 longer than the shoe and reaches 0.015 below it,
                // so its faces do not coincide with the shoe's and flicker.
                kit.Box(Vector3(0, -0.07f, 0), Vector3(0.27f, 0.05f, 0.48f), kWing);
                const float side = left ? -1.0f : 1.0f;
                // Three feathers stepping outwards and upwards, each taller and shorter from front
                // to back: f = 0 sits at x 0.16 with size 0.1 by 0.22, f = 2 at x 0.26 with 0.18
                // by 0.12. `side` mirrors them for the left shoe.
                for (int f = 0; f < 3; ++f)
                    kit.Box(Vector3(side * (0.16f + f * 0.05f), 0.06f + f * 0.05f, -0.14f),
                            Vector3(0.05f, 0.1f + f * 0.04f, 0.22f - f * 0.05f), kWing);
                AddRenderer(root, kit.Build(), WorldMaterial(), false);
                if (left)  // one pull for the pair
                    root.AddComponent<game::MagnetController>()->typeMagnet =
                        game::TypeMagnet::sneaker;
                Place(root, left ? "FootL" : "FootR", Vector3(0, -0.01f, 0.07f));
            }};
}

engine::Prefab WornMagnetPrefab() {
    return {"Magnet", [](GameObject& root) {
                MeshKit kit;
                const Color red{0.92f, 0.15f, 0.18f};
                for (float x : {-0.12f, 0.12f}) {
                    kit.Box(Vector3(x, 0.02f, 0), Vector3(0.1f, 0.26f, 0.1f), red);
                    kit.Box(Vector3(x, -0.15f, 0), Vector3(0.11f, 0.09f, 0.11f), kSilver);
                }
                // The bar is 0.34 wide so that it ends flush with the arms: their centres at 0.12
                // plus half their width, 0.05, make 0.17 on each side.
                kit.Box(Vector3(0, 0.18f, 0), Vector3(0.34f, 0.1f, 0.1f), red);
                AddRenderer(root, kit.Build(), WorldMaterial(), false);
                root.AddComponent<game::MagnetController>()->typeMagnet = game::TypeMagnet::magnet;
                // Held out in front, poles forward.
                Place(root, "HandR", Vector3(0, -0.22f, 0.08f), Vector3(-70, 0, 0));
            }};
}

engine::Prefab WornRocketPrefab() {
    return {"Rocket", [](GameObject& root) {
                MeshKit kit;
                const Color tank{0.95f, 0.5f, 0.12f};
                // The pieces of each tank meet end to end, so change them together: the tank runs
                // from y -0.3 to 0.32, where the cap starts, and the nozzle from -0.42 up to -0.3.
                // The flame below ends at -0.42 in turn.
                for (float x : {-0.14f, 0.14f}) {
                    kit.Cylinder(Vector3(x, -0.3f, 0), 0.12f, 0.62f, 10, tank);
                    kit.Cylinder(Vector3(x, 0.32f, 0), 0.08f, 0.08f, 10, kSilver);
                    kit.Cylinder(Vector3(x, -0.42f, 0), 0.08f, 0.12f, 8, kDark);
                }
                kit.Box(Vector3(0, 0, 0.06f), Vector3(0.2f, 0.36f, 0.08f), kSilver);
                AddRenderer(root, kit.Build(), WorldMaterial(), false);
                // A flame under each tank.
                GameObject* flame = AddChild(root, "Flame", Vector3(0));
                // The flames need their own child object and renderer because they use the glow
                // material, while the tanks use the world material.
                MeshKit fire;
                for (float x : {-0.14f, 0.14f})
                    fire.Cylinder(Vector3(x, -0.72f, 0), 0.07f, 0.3f, 6, Color(1, 0.75f, 0.2f));
                AddRenderer(*flame, fire.Build(), GlowMaterial(Color(1, 1, 1)), false);
                Place(root, "Spine", Vector3(0, 0.42f, -0.42f));
            }};
}

engine::Prefab WornCablePrefab() {
    return {"Cable", [](GameObject& root) {
                MeshKit kit;
                const Color body{0.25f, 0.55f, 1};
                kit.Box(Vector3(0, -0.25f, 0.1f), Vector3(0.6f, 0.3f, 1.7f), body);
                kit.Box(Vector3(0, -0.02f, -0.15f), Vector3(0.4f, 0.14f, 0.6f), kDark);
                kit.Box(Vector3(0, 0.2f, 0.75f), Vector3(0.14f, 0.5f, 0.14f), kSilver);
                kit.Box(Vector3(0, 0.45f, 0.75f), Vector3(0.8f, 0.08f, 0.08f), kDark);
                AddRenderer(root, kit.Build(), WorldMaterial(), false);
                GameObject* pads = AddChild(root, "Pads", Vector3(0));
                MeshKit glow;
                // The pads touch the underside of the body: -0.48 + 0.08 = -0.4, and the body box
                // reaches down to -0.25 - 0.15 = -0.4. Moving one means moving the other.
                for (float z : {-0.55f, 0.75f})
                    glow.Cylinder(Vector3(0, -0.48f, z), 0.34f, 0.08f, 10, Color(0.4f, 0.95f, 1));
                AddRenderer(*pads, glow.Build(), GlowMaterial(Color(1, 1, 1)), false);
                Place(root, "Hips", Vector3(0, -0.45f, 0));
            }};
}

// Only prefabs are assigned here; the builders have not run yet when this returns.
void EquipWornItems(game::PageMainGame& page) {
    page.itemShoeLeft = WornShoePrefab(true);
    page.itemShoeRight = WornShoePrefab(false);
    page.itemMagnet = WornMagnetPrefab();
    page.itemRocket = WornRocketPrefab();
    page.itemCable = WornCablePrefab();
}

}  // namespace content
