/*
 * Builds the track segments of the run as prefabs and lists the order in which scenes use them.
 * SegmentTemplates makes one prefab for each pair of normal scene and layout, plus three bonus
 * road pieces; each carries a builder that fills an empty root with ground, buildings and pieces.
 * Templates and sequences are joined only by the strings SegmentCode returns, so both sides must
 * form codes from the same look and number. SceneSequences and SceneNumbers also share one order,
 * normal scenes first and the bonus scene last. EquipPool hands both lists to the pool.
 */
#include "content/track/SegmentTemplates.h"

#include <cstdint>

#include "content/data/TrackData.h"
#include "content/track/ItemModels.h"
#include "content/track/SegmentKit.h"
#include "content/track/SegmentPieces.h"
#include "content/track/TrackAssets.h"
#include "engine/core/GameObject.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/track/BarrierInformation.h"
#include "game/run/track/BonusRoadDown.h"
#include "game/run/track/CreatePoolTerrains.h"
#include "game/run/track/TerrainInformation.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Distance from the middle of the track to each kerb. The slab, kerbs, posts, pavements and wall
// colliders are all placed from it, so they move together.
constexpr float kTrackHalfWidth = 8.5f;

// Small deterministic hash so each segment's skyline differs but never changes run to run.
std::uint32_t Mix(std::uint32_t x) {
    // Each step can be undone (a shift-xor or a multiplication by an odd number), so two different
    // inputs never give the same result. Zero maps to zero.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Advances the seed and returns a value from 0 to 1, both ends included. The added constant keeps
// a seed of 0 from staying at 0, which Mix alone would do.
float Unit(std::uint32_t& seed) {
    seed = Mix(seed + 0x9e3779b9U);
    return static_cast<float>(seed & 0xffff) / 65535.0f;
}

// Draws the whole floor as one mesh, then adds simple colliders: one box for the slab, whose top
// is at y 0, and one for each side. Sleepers and rails are only drawn and have no collider.
void Ground(GameObject& root, const TrackLook& look, float length) {
    GameObject* ground = AddChild(root, "Ground", Vector3(0));
    MeshKit kit;
    kit.Box(Vector3(0, -0.5f, 0), Vector3(2 * kTrackHalfWidth + 1, 1, length), look.gravel);
    for (int lane = -1; lane <= 1; ++lane) {
        const float x = LaneX(lane);
        kit.Box(Vector3(x, 0.02f, 0), Vector3(3.2f, 0.04f, length), look.ground);
        // Starting 1 in from the end with a step of 2 keeps the spacing across a seam when the
        // length is a multiple of 2. At length 60 the sleepers run from -29 to 29, and the next
        // segment's first falls at 31.
        for (float z = -length / 2 + 1; z < length / 2; z += 2)
            kit.Box(Vector3(x, 0.08f, z), Vector3(2.8f, 0.12f, 0.45f), look.sleeper);
        for (float dx : {-0.8f, 0.8f})
            kit.Box(Vector3(x + dx, 0.2f, 0), Vector3(0.16f, 0.2f, length), look.rail);
    }
    // Low kerbs with posts at both edges of the track, pavements out to the buildings and beyond.
    for (int side : {-1, 1}) {
        // The centre lies half the pavement's width beyond the kerb line, so it spans x 8.5 to
        // 36.5. Buildings reach at most 26, so they stand on it.
        kit.Box(Vector3(side * (kTrackHalfWidth + 14), 0.1f, 0), Vector3(28, 0.4f, length),
                Shade(look.gravel, 0.25f));
        kit.Box(Vector3(side * kTrackHalfWidth, 0.5f, 0), Vector3(0.4f, 1.0f, length),
                Shade(look.gravel, -0.3f));
        // The same seam rule with a step of 6: at length 60 the posts run from -27 to 27. They
        // stand on the kerb, whose top is at y 1.
        for (float z = -length / 2 + 3; z < length / 2; z += 6)
            kit.Box(Vector3(side * kTrackHalfWidth, 1.3f, z), Vector3(0.2f, 0.6f, 0.2f),
                    look.barrier);
    }
    AddRenderer(*ground, kit.Build(), WorldMaterial(), true);
    AddBox(*ground, Vector3(0, -0.5f, 0), Vector3(2 * kTrackHalfWidth + 1, 1, length),
           "TKW-Terrain");
    // The walls are separate objects because each needs its own BarrierInformation to tell left
    // from right. They have no mesh of their own; the kerb drawn above is what the player sees.
    for (int side : {-1, 1}) {
        GameObject* wall = AddChild(*ground, side < 0 ? "FenceLeft" : "FenceRight", Vector3(0));
        AddBox(*wall, Vector3(side * kTrackHalfWidth, 0.75f, 0), Vector3(0.4f, 1.5f, length),
               "TKW-Barrier");
        auto* info = wall->AddComponent<game::BarrierInformation>();
        info->isWallLeft = side < 0;
        info->isWallRight = side > 0;
        info->supportSkis = true;
        info->neverDestroy = true;
    }
}

// The side buildings: lit walls in one draw, glowing windows in another.
GameObject* Buildings(GameObject& root, const TrackLook& look, float length, std::uint32_t seed) {
    // The seed is a copy, and every Unit call below advances it. Adding, removing or reordering a
    // call changes all the buildings that follow.
    GameObject* sides = AddChild(root, "Buildings", Vector3(0));
    MeshKit walls;
    MeshKit windows;
    for (int side : {-1, 1}) {
        float z = -length / 2;
        // Fills each side from back to front. The last building is cut to the space left, and a
        // rest of 2 or less stays empty, so the depth is always above 2 and the wall box, 0.6
        // shorter, keeps a positive size.
        while (z < length / 2 - 2) {
            const float depth = 8 + Unit(seed) * 8;
            const float d = std::min(depth, length / 2 - z);
            const float width = 7 + Unit(seed) * 6;
            const float height = 7 + Unit(seed) * (look.night ? 26 : 18);
            const float inner = 11 + Unit(seed) * 2;
            const float cx = side * (inner + width / 2);
            const float cz = z + d / 2;
            // Unit can return exactly 1, so the factor 0.999 keeps the index inside the list: with
            // 4 colours the largest value is 3.996, which becomes 3. The list must hold at least
            // one colour.
            const Color body = look.buildings[static_cast<std::size_t>(Unit(seed) * 0.999f *
                                                                       look.buildings.size())];
            walls.Box(Vector3(cx, height / 2, cz), Vector3(width, height, d - 0.6f), body);
            walls.Box(Vector3(cx, height + 0.3f, cz), Vector3(width + 0.4f, 0.6f, d - 0.2f),
                      look.roofs);
            if (Unit(seed) > 0.5f)
                walls.Box(Vector3(cx, height + 1.3f, cz), Vector3(2, 1.4f, 2),
                          Shade(look.roofs, -0.2f));
            // Moves the window's centre half its thickness towards the track, so its back touches
            // the wall and its front stands out by 0.06 instead of being buried in the wall.
            const float face = side * inner - side * 0.03f;
            for (float wy = 2.5f; wy < height - 1; wy += 3)
                for (float wz = z + 1.6f; wz < z + d - 1.2f; wz += 2.6f)
                    if (Unit(seed) > (look.night ? 0.35f : 0.15f))
                        windows.Box(Vector3(face, wy, wz), Vector3(0.06f, 1.4f, 1.3f),
                                    look.windows);
            z += d;
        }
    }
    AddRenderer(*sides, walls.Build(), WorldMaterial(), true);
    GameObject* glow = AddChild(*sides, "Windows", Vector3(0));
    AddRenderer(*glow, windows.Build(), look.night ? GlowMaterial(Color(1, 1, 1)) : WorldMaterial(),
                true);
    return sides;
}

// Creates the containers and links them to TerrainInformation, so it must run before any
// BuildPiece call. The result points to root and look without owning them and must not outlive
// either.
SegmentParts NewSegment(GameObject& root, const TrackLook& look, const std::string& code,
                        float length) {
    SegmentParts parts;
    parts.root = &root;
    parts.look = &look;
    parts.length = length;
    parts.info = root.AddComponent<game::TerrainInformation>();
    parts.info->codeTerrain = code;
    parts.info->lengthTerrain = length;
    parts.displays = AddChild(root, "ContainDisplays", Vector3(0));
    parts.insteads = AddChild(root, "ContainInsteads", Vector3(0));
    parts.coinDisplays = AddChild(root, "CoinDisplays", Vector3(0));
    parts.fixed = AddChild(root, "Fixed", Vector3(0));
    // SegmentParts has no field for this container, so it is reachable only through info.
    GameObject* coinInsteads = AddChild(root, "CoinInsteads", Vector3(0));
    parts.info->containDisplays = parts.displays;
    parts.info->containInsteads = parts.insteads;
    parts.info->coinDisplays = parts.coinDisplays;
    parts.info->coinInsteads = coinInsteads;
    return parts;
}

engine::Prefab NormalTemplate(const TrackLook& look, const SegmentLayout& layout) {
    const std::string code = SegmentCode(look, layout.number);
    // The builder captures copies of look, layout and code, so it does not depend on the caller's
    // references still being valid when it runs.
    return {code, [look, layout, code](GameObject& root) {
                SegmentParts parts = NewSegment(root, look, code, layout.length);
                parts.info->supportMenu = layout.supportMenu;
                parts.info->percentRan = layout.percentRan;
                // Alternatives stay within the same look. Each number must also be one of
                // SegmentLayouts, or its code matches no template.
                for (int alternative : layout.alternatives)
                    parts.info->listTerrainRan.push_back(SegmentCode(look, alternative));
                Ground(root, look, layout.length);
                // The seed depends only on look and layout, so a rebuilt segment gets the same
                // skyline. A letter value of 65 with layout 2 gives 8517 before mixing; layout
                // numbers from 0 to 130 cannot collide between letters.
                std::uint32_t seed = Mix(static_cast<std::uint32_t>(look.letter) * 131u +
                                         static_cast<std::uint32_t>(layout.number));
                parts.info->objectTwoSide = Buildings(root, look, layout.length, seed);
                for (const Piece& piece : layout.pieces)
                    BuildPiece(parts, piece);
            }};
}

// A raised road of three tiles that give way, with coins; piece 3 ends in the reward box.
engine::Prefab BonusTemplate(const TrackLook& look, int number) {
    const std::string code = SegmentCode(look, number);
    constexpr float kLength = 40;
    return {
        code, [look, number, code](GameObject& root) {
            SegmentParts parts = NewSegment(root, look, code, kLength);
            parts.info->supportMenu = false;
            // Each piece is content, so a reset lifts a dropped piece back into place.
            GameObject* road = AddChild(*parts.fixed, "Road", Vector3(0));
            parts.info->listObjectChilds.emplace_back(road);
            for (int lane = -1; lane <= 1; ++lane) {
                for (int tile = 0; tile < 4; ++tile) {
                    // For length 40 the centres are -15, -5, 5 and 15. Each tile is 9.8 long,
                    // which leaves a gap of 0.2 between neighbours.
                    const float z = -kLength / 2 + 5 + tile * 10;
                    GameObject* piece = AddChild(*road, "RoadPiece", Vector3(LaneX(lane), 0, z));
                    MeshKit kit;
                    // Alternates the two colours like a chessboard. In lane -1 the remainder can
                    // be -1, which still counts as true.
                    const Color c = (tile + lane) % 2 ? look.ground : look.gravel;
                    kit.Box(Vector3(0, -0.4f, 0), Vector3(4.8f, 0.8f, 9.8f), c);
                    kit.Box(Vector3(0, -1.6f, 0), Vector3(1.2f, 1.6f, 1.2f), Shade(c, -0.4f));
                    AddRenderer(*piece, kit.Build(), WorldMaterial(), false);
                    // Every tile has its own collider and BonusRoadDown, so it can drop alone.
                    // Ground is not called for bonus pieces, so these boxes are the floor.
                    AddBox(*piece, Vector3(0, -0.4f, 0), Vector3(4.8f, 0.8f, 9.8f), "TKW-Terrain");
                    piece->AddComponent<game::BonusRoadDown>()->parentTran = piece;
                }
            }
            // Piece 2 leads across the lanes, with rows in lanes -1, 0 and 1 at 2, 14 and 26. The
            // other pieces keep one long row in the middle and add a high row, on lane 1 for piece
            // 3 and lane -1 for piece 1.
            if (number == 2) {
                for (int i = 0; i < 3; ++i)
                    BuildPiece(parts, {PieceKind::coins, i - 1, 2.0f + i * 12, 9});
            } else {
                BuildPiece(parts, {PieceKind::coins, 0, 2, 36});
                BuildPiece(parts, {PieceKind::coinsHigh, number == 3 ? 1 : -1, 8, 12});
            }
            if (number == 3) {
                // The reward chest at the end of the road.
                GameObject* box = ItemSpot(root, Vector3(0, 1.4f, kLength / 2 - 6),
                                           game::TypeItems::boxBonus, false);
                parts.info->listObjectChilds.emplace_back(box);
            }
        }};
}

}  // namespace

std::vector<engine::Prefab> SegmentTemplates() {
    std::vector<engine::Prefab> out;
    for (const SceneData& scene : NormalScenes()) {
        for (const SegmentLayout& layout : SegmentLayouts())
            out.push_back(NormalTemplate(scene.look, layout));
    }
    // Only numbers 1 to 3 get a bonus template, so the layouts of BonusScene must stay within
    // them.
    for (int number : {1, 2, 3})
        out.push_back(BonusTemplate(BonusScene().look, number));
    return out;
}

std::vector<game::ListCodeTerrain> SceneSequences() {
    std::vector<game::ListCodeTerrain> out;
    auto add = [&out](const SceneData& scene) {
        std::vector<std::string> codes;
        for (int layout : scene.layouts)
            codes.push_back(SegmentCode(scene.look, layout));
        out.emplace_back(std::move(codes));
    };
    for (const SceneData& scene : NormalScenes())
        add(scene);
    add(BonusScene());
    return out;
}

// Must follow the order of SceneSequences. With 3 normal scenes, normal holds 0, 1 and 2 and bonus
// holds 3.
TrackScenes SceneNumbers() {
    TrackScenes scenes;
    const int normal = static_cast<int>(NormalScenes().size());
    for (int i = 0; i < normal; ++i)
        scenes.normal.push_back(i);
    scenes.bonus.push_back(normal);
    return scenes;
}

void EquipPool(game::CreatePoolTerrains& pool) {
    pool.listTypeTerrain = SegmentTemplates();
    pool.listSceneTerrain = SceneSequences();
}

}  // namespace content
