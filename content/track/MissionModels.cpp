/*
 * Supplies the collectable mission items and letters, both as catalogue entries and as the trigger
 * spots that stand on the track. Each mission kind pairs a flat distance function, which Icon
 * samples into a small picture, with a recipe that adds solid parts to a MeshKit. Letters are
 * built from block patterns instead and are listed by their text without an icon.
 * FillMissionResources runs through both sets and leaves a hidden template for each, from which
 * copies can be built later. MissionSpot makes only the trigger and its data.
 */
#include "content/track/MissionModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/track/SegmentColliders.h"
#include "content/track/SegmentKit.h"
#include "content/track/TrackAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Sprite.h"
#include "game/run/hero/ItemInformation.h"
#include "game/state/ListResourcesGame.h"
#include "game/state/ModelTemplate.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Side of the square icon in pixels; Icon also derives its edge softness and rim width from it.
constexpr int kIconSize = 64;

// Signed distances in the unit square (y down); negative is inside.
using Shape = std::function<float(float x, float y)>;

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}
// Outside, the distance is to the nearest edge or corner; inside, the first term is 0 and the
// second gives minus the distance to the nearest edge. At the centre of a rectangle with half
// sizes 0.24 and 0.16 the result is -0.16.
float Rect(float x, float y, float cx, float cy, float hw, float hh) {
    const float dx = std::abs(x - cx) - hw, dy = std::abs(y - cy) - hh;
    return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
}

// One mission item kind: how its icon and its model are drawn, in one colour and a trim.
struct MissionKind {
    const char* name;
    Color color;
    Color trim;
    // Works in the unit square with y down, unlike the model, whose y points up.
    Shape icon;
    // Adds the kind's parts to a kit that the caller builds; the main colour is passed first, then
    // the trim.
    std::function<void(MeshKit&, const Color&, const Color&)> model;
};

// The table is built on the first call and returned by reference after that. Its order becomes the
// order of listMissions, so moving a row changes the index of that mission.
const std::array<MissionKind, 6>& Kinds() {
    static const std::array<MissionKind, 6> kinds = {{
        {"Donut", {0.95f, 0.45f, 0.7f}, {0.75f, 0.5f, 0.25f},
         [](float x, float y) { return std::abs(Circle(x, y, 0.5f, 0.5f, 0.3f)) - 0.12f; },
         [](MeshKit& kit, const Color& c, const Color& t) {
             // Ten boxes stand in a ring of radius 0.38, 0.6283 radians (a tenth of a turn) apart.
             // Even ones take the trim and odd ones the main colour.
             for (int i = 0; i < 10; ++i) {
                 const float a = static_cast<float>(i) * 0.6283f;
                 kit.Box(Vector3(std::cos(a) * 0.38f, std::sin(a) * 0.38f, 0),
                         Vector3(0.26f, 0.26f, 0.22f), i % 2 ? c : t);
             }
         }},
        {"Gem", {0.2f, 0.85f, 0.95f}, {0.9f, 1, 1},
         [](float x, float y) { return std::abs(x - 0.5f) + std::abs(y - 0.5f) - 0.36f; },
         [](MeshKit& kit, const Color& c, const Color& t) {
             // Each cylinder starts at the height where the one below ends: -0.45 + 0.25 = -0.2,
             // then -0.2 + 0.35 = 0.15. A changed height means moving every part above it.
             kit.Cylinder(Vector3(0, -0.45f, 0), 0.18f, 0.25f, 6, c);
             kit.Cylinder(Vector3(0, -0.2f, 0), 0.42f, 0.35f, 6, c);
             kit.Cylinder(Vector3(0, 0.15f, 0), 0.3f, 0.2f, 6, t);
         }},
        {"Trophy", {1, 0.78f, 0.15f}, {0.8f, 0.5f, 0.1f},
         [](float x, float y) {
             // The smallest of several distances describes their union, so cup, stem and foot
             // merge into one outline with no inner edges.
             return std::min({Rect(x, y, 0.5f, 0.32f, 0.24f, 0.16f), Rect(x, y, 0.5f, 0.58f, 0.05f, 0.12f),
                              Rect(x, y, 0.5f, 0.76f, 0.18f, 0.06f)});
         },
         [](MeshKit& kit, const Color& c, const Color& t) {
             // Foot, stem and cup are stacked without gaps, meeting at y = -0.43 and -0.08; the
             // two handles overlap the side of the cup.
             kit.Cylinder(Vector3(0, -0.55f, 0), 0.3f, 0.12f, 8, t);
             kit.Cylinder(Vector3(0, -0.43f, 0), 0.08f, 0.35f, 8, c);
             kit.Cylinder(Vector3(0, -0.08f, 0), 0.36f, 0.5f, 8, c);
             for (float x : {-0.42f, 0.42f})
                 kit.Box(Vector3(x, 0.2f, 0), Vector3(0.1f, 0.3f, 0.1f), t);
         }},
        {"Can", {0.9f, 0.15f, 0.2f}, {0.9f, 0.9f, 0.92f},
         [](float x, float y) { return Rect(x, y, 0.5f, 0.5f, 0.2f, 0.32f) - 0.04f; },
         [](MeshKit& kit, const Color& c, const Color& t) {
             kit.Cylinder(Vector3(0, -0.5f, 0), 0.3f, 0.1f, 10, t);
             kit.Cylinder(Vector3(0, -0.4f, 0), 0.3f, 0.8f, 10, c);
             kit.Cylinder(Vector3(0, 0.4f, 0), 0.3f, 0.1f, 10, t);
         }},
        {"Bell", {1, 0.6f, 0.1f}, {0.55f, 0.3f, 0.1f},
         [](float x, float y) {
             // Again a union: dome, skirt and clapper, with the clapper's circle reaching below
             // the skirt.
             return std::min({Circle(x, y, 0.5f, 0.42f, 0.2f), Rect(x, y, 0.5f, 0.6f, 0.28f, 0.1f),
                              Circle(x, y, 0.5f, 0.78f, 0.07f)});
         },
         [](MeshKit& kit, const Color& c, const Color& t) {
             kit.Cylinder(Vector3(0, -0.5f, 0), 0.45f, 0.15f, 10, c);
             kit.Cylinder(Vector3(0, -0.35f, 0), 0.32f, 0.4f, 10, c);
             kit.Cylinder(Vector3(0, 0.05f, 0), 0.22f, 0.3f, 10, c);
             kit.Box(Vector3(0, 0.45f, 0), Vector3(0.12f, 0.2f, 0.12f), t);
         }},
        {"Gift", {0.6f, 0.3f, 0.95f}, {1, 0.85f, 0.2f},
         [](float x, float y) { return Rect(x, y, 0.5f, 0.55f, 0.3f, 0.26f); },
         [](MeshKit& kit, const Color& c, const Color& t) {
             // The two ribbons are 0.04 larger than the box in height and in the direction they
             // run, so they stand out by 0.02 instead of sharing its faces.
             kit.Box(Vector3(0, 0, 0), Vector3(0.8f, 0.7f, 0.8f), c);
             kit.Box(Vector3(0, 0, 0), Vector3(0.18f, 0.74f, 0.84f), t);
             kit.Box(Vector3(0, 0, 0), Vector3(0.84f, 0.74f, 0.18f), t);
             kit.Box(Vector3(0, 0.45f, 0), Vector3(0.3f, 0.16f, 0.3f), t);
         }},
    }};
    return kinds;
}

// An icon: the shape in its colour with a light rim, antialiased, on a clear ground.
engine::Sprite Icon(const MissionKind& kind) {
    auto image = std::make_shared<engine::PixelImage>();
    image->width = image->height = kIconSize;
    // Four bytes a pixel, starting at zero.
    image->rgba.assign(static_cast<std::size_t>(kIconSize) * kIconSize * 4, 0);
    const float px = 1.0f / kIconSize;
    for (int row = 0; row < kIconSize; ++row) {
        for (int col = 0; col < kIconSize; ++col) {
            // The shape is sampled at the centre of the pixel, hence the half.
            const float d = kind.icon((col + 0.5f) * px, (row + 0.5f) * px);
            // Distance in pixels becomes coverage: half a pixel inside gives 1, on the edge 0.5,
            // half a pixel outside 0.
            const float alpha = std::clamp(0.5f - d / px, 0.0f, 1.0f);
            // The rim is the outermost three pixels of the shape. Pixels outside pass this test
            // too, but their alpha is 0 beyond the soft edge.
            const bool rim = d > -3 * px;
            const Color c = rim ? Shade(kind.color, 0.35f) : kind.color;
            std::uint8_t* p = &image->rgba[(static_cast<std::size_t>(row) * kIconSize + col) * 4];
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
            p[3] = static_cast<std::uint8_t>(alpha * 255);
        }
    }
    image->version = 1;
    return engine::Sprite::Whole(image);
}

// 5 x 7 block letters, one row per line from the top, '#' a block.
const std::array<std::array<const char*, 7>, 26>& Glyphs() {
    static const std::array<std::array<const char*, 7>, 26> glyphs = {{
        {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
        {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},
        {".####", "#....", "#....", "#....", "#....", "#....", ".####"},
        {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},
        {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},
        {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},
        {".####", "#....", "#....", "#.###", "#...#", "#...#", ".###."},
        {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
        {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"},
        {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."},
        {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},
        {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},
        {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},
        {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"},
        {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
        {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},
        {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},
        {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},
        {".####", "#....", "#....", ".###.", "....#", "....#", "####."},
        {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},
        {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
        {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},
        {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"},
        {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"},
        {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."},
        {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},
    }};
    return glyphs;
}

const Color kLetterFace{1, 0.82f, 0.1f};
const Color kLetterSide{0.85f, 0.35f, 0.05f};
// Side of one block in world units; a full letter is 5 x 0.26 = 1.3 wide and 7 x 0.26 = 1.82 tall.
constexpr float kBlock = 0.26f;

// Builds two boxes for each filled cell. The index must lie in 0 to 25, as it is used unchecked.
std::shared_ptr<engine::Mesh> LetterMesh(int index) {
    MeshKit kit;
    const auto& rows = Glyphs()[static_cast<std::size_t>(index)];
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col) {
            if (rows[static_cast<std::size_t>(row)][col] != '#')
                continue;
            // Puts the middle cell (column 2, row 3) at the origin. Row 0 lands at y = 0.78, so
            // the pattern's first row is the top of the letter.
            const Vector3 at((col - 2) * kBlock, (3 - row) * kBlock, 0);
            kit.Box(at, Vector3(kBlock, kBlock, 0.34f), kLetterSide);
            // The face box is smaller and pushed 0.05 towards -z, so it stands out in front and
            // leaves a border of the side colour around each block.
            kit.Box(at + Vector3(0, 0, -0.05f), Vector3(kBlock * 0.86f, kBlock * 0.86f, 0.34f),
                    kLetterFace);
        }
    }
    return kit.Build();
}

// A hidden catalogue object that knows how to build fresh copies of its model.
GameObject* Catalogue(GameObject& holder, const std::string& name, engine::Prefab prefab) {
    // The object carries only the recipe and no renderer of its own; being inactive, it serves
    // purely as something to look the recipe up on.
    GameObject* object = AddChild(holder, name, Vector3(0));
    object->AddComponent<game::ModelTemplate>()->prefab = std::move(prefab);
    object->SetActive(false);
    return object;
}

// The recipe holds the mesh by shared pointer, so the mesh lives as long as the prefab does and
// every copy draws the same one. The material is fetched when a copy is built, not here.
engine::Prefab ModelPrefab(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                           bool glow) {
    return {name, [mesh, glow](GameObject& root) {
                AddRenderer(root, mesh, glow ? GlowMaterial(Color(1, 1, 1)) : WorldMaterial(),
                            false);
            }};
}

}  // namespace

void FillMissionResources(game::ListResourcesGame& list, GameObject& holder) {
    GameObject* shelf = AddChild(holder, "MissionModels", Vector3(0));
    // Emptied first, so filling the list again replaces its entries instead of appending
    // duplicates; listChallenge is treated likewise below.
    list.listMissions.clear();
    for (const MissionKind& kind : Kinds()) {
        // A fresh kit for each kind keeps the parts of one model out of the next.
        MeshKit kit;
        kind.model(kit, kind.color, kind.trim);
        GameObject* model =
            Catalogue(*shelf, kind.name, ModelPrefab(kind.name, kit.Build(), false));
        list.listMissions.push_back({Icon(kind), model});
    }
    list.listChallenge.clear();
    for (int i = 0; i < 26; ++i) {
        // Counts on from 'A': i = 2 gives "C", whose template is named "LetterC". The bare letter
        // is stored as the entry's text. Letters pass true for the glowing material, where
        // missions pass false.
        const std::string letter(1, static_cast<char>('A' + i));
        GameObject* model =
            Catalogue(*shelf, "Letter" + letter, ModelPrefab("Letter" + letter, LetterMesh(i), true));
        list.listChallenge.push_back({letter, model});
    }
}

// Makes an empty spot: unlike ItemSpot it adds no model and leaves heightItem at its default. The
// kind goes unchecked into the item data.
GameObject* MissionSpot(GameObject& parent, const Vector3& position, game::TypeItems kind) {
    // The kind affects only the name here; anything other than missions is named as a letter.
    GameObject* spot = AddChild(parent, kind == game::TypeItems::missions ? "MissionSpot" : "LetterSpot",
                                position);
    AddBox(*spot, Vector3(0), Vector3(1.6f, 1.8f, 1.6f), "Default", true);
    auto* info = spot->AddComponent<game::ItemInformation>();
    info->typeItem = kind;
    return spot;
}

}  // namespace content
