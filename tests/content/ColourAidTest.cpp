/*
 * Checks that the colour aid adds marks to obstacles, coins and item rings that can be told apart
 * without colour. The fixture writes the setting, builds a piece in its scene and copies the mesh
 * out; the tests do this with the aid off and on and compare the two meshes vertex by vertex. The
 * setting has to be written before the piece is built, because the meshes are compared just as the
 * build left them. Marks are recognised by their ink colour, so no plain model may use that
 * colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/data/TrackData.h"
#include "content/track/ColourAidMarks.h"
#include "content/track/ItemModels.h"
#include "content/track/SegmentKit.h"
#include "content/track/SegmentPieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Settings.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/track/TerrainInformation.h"

namespace {

using content::PieceKind;
using engine::GameObject;
using engine::Mesh;
using game::TypeItems;

// Compares the three channels exactly, without a tolerance, so an ink that had been shaded or
// blended would no longer count as ink.
bool Same(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Counts vertices, not faces or marks; the tests only ask whether the number is zero.
std::size_t Inked(const Mesh& mesh) {
    std::size_t n = 0;
    for (const engine::Color& c : mesh.colors)
        n += Same(c, content::aid::kInk) ? 1 : 0;
    return n;
}

// The mesh of a piece's object and how many renderers draw it, built with the aid on or off.
struct Built {
    Mesh mesh;
    std::size_t renderers = 0;
};

class ColourAid : public ::testing::Test {
protected:
    void SetUp() override { scene.MakeCurrent(); }
    // Settings are reached through static calls and outlive the fixture, so the aid must not stay
    // on for the next test.
    void TearDown() override { engine::Settings::Clear(); }

    static void Aid(bool on) { engine::Settings::Set("access.colourAid", on); }

    // Copies the mesh, so the result does not depend on the object afterwards. With several
    // renderers the last one's mesh is kept and only their number tells of the others; with none,
    // the mesh stays empty.
    static Built From(GameObject& object) {
        Built built;
        for (auto* renderer : object.GetComponents<engine::MeshRenderer>()) {
            ++built.renderers;
            built.mesh = *renderer->mesh;
        }
        return built;
    }

    // An obstacle of a kind, built into a bare segment as the pool builds its templates.
    GameObject& BuildObstacle(PieceKind kind, bool aid) {
        Aid(aid);
        GameObject* root = scene.CreateGameObject("Segment");
        content::SegmentParts parts;
        parts.root = root;
        parts.info = root->AddComponent<game::TerrainInformation>();
        parts.info->codeTerrain = "A01";
        parts.displays = content::AddChild(*root, "Displays", {0, 0, 0});
        parts.insteads = content::AddChild(*root, "Insteads", {0, 0, 0});
        parts.coinDisplays = content::AddChild(*root, "Coins", {0, 0, 0});
        parts.fixed = content::AddChild(*root, "Fixed", {0, 0, 0});
        parts.look = &content::NormalScenes().front().look;
        content::BuildPiece(parts, content::Piece{kind, 0, 20, 20});
        // Every call makes a new segment with an empty Displays node, so its first child is the
        // piece just built.
        return parts.displays->transform().children().front()->gameObject();
    }
    Built Obstacle(PieceKind kind, bool aid) { return From(BuildObstacle(kind, aid)); }

    Built Coin(bool aid) {
        Aid(aid);
        GameObject* spot = content::CoinSpot(*scene.CreateGameObject("Row"), {0, 0, 0}, false);
        return From(spot->transform().children().front()->gameObject());
    }

    Built Ring(TypeItems kind, bool aid) {
        Aid(aid);
        GameObject* spot = content::ItemSpot(*scene.CreateGameObject("Row"), {0, 0, 0}, kind, false);
        // The ring is found by its name among the spot's children. If there is none, the empty
        // result has no inked vertices, and the test that expects ink fails instead of passing
        // unnoticed.
        for (engine::Transform* child : spot->transform().children())
            if (child->gameObject().name == "GlowRing")
                return From(child->gameObject());
        return {};
    }

    engine::Scene scene;
};

// The piece as it was, then the marks: the aid adds to a template and changes nothing of it.
void ExpectMarksAddedAfter(const Built& plain, const Built& marked, const std::string& what) {
    EXPECT_EQ(Inked(plain.mesh), 0u) << what << " has no marks with the aid off";
    EXPECT_GT(Inked(marked.mesh), 0u) << what << " carries its mark with the aid on";
    EXPECT_EQ(marked.renderers, plain.renderers) << what << ": marks cost no extra draw";
    // Has to come before the loops: it makes every index into the plain mesh valid in the marked
    // one too, and proves there is a tail of added vertices to look at.
    ASSERT_GT(marked.mesh.vertexCount(), plain.mesh.vertexCount()) << what;
    for (std::size_t i = 0; i < plain.mesh.vertexCount(); ++i) {
        ASSERT_EQ(marked.mesh.positions[i], plain.mesh.positions[i]) << what << " vertex " << i;
        ASSERT_TRUE(Same(marked.mesh.colors[i], plain.mesh.colors[i])) << what << " vertex " << i;
    }
    for (std::size_t i = plain.mesh.vertexCount(); i < marked.mesh.vertexCount(); ++i) {
        const engine::Color& c = marked.mesh.colors[i];
        ASSERT_TRUE(Same(c, content::aid::kInk) || Same(c, content::aid::kWarning))
            << what << ": only marks are added";
    }
}

TEST_F(ColourAid, EveryObstacleKindAndTheCoinCarryTheirMarkOnlyWithTheAidOn) {
    const std::tuple<PieceKind, const char*> kinds[] = {
        {PieceKind::lowBarrier, "low barrier"},
        {PieceKind::highBarrier, "high barrier"},
        {PieceKind::block, "block"},
        {PieceKind::trainMoving, "moving train"}};
    std::set<std::vector<float>> markShapes;
    for (const auto& [kind, what] : kinds) {
        const Built plain = Obstacle(kind, false);
        const Built marked = Obstacle(kind, true);
        ExpectMarksAddedAfter(plain, marked, what);
        // Where the ink lies (height and spread) tells the kinds apart without colour.
        const auto& p = marked.mesh.positions;
        // Packs each added vertex into one number, with x and y in tenths: x 1.2 and y 0.5 give 5
        // + 12 * 100 = 1205. Depth is left out, as the marks have to differ when seen from the
        // front. The loop starts at the plain vertex count, so the body of the piece has no part
        // in the comparison.
        std::vector<float> shape;
        for (std::size_t i = plain.mesh.vertexCount(); i < p.size(); ++i)
            shape.push_back(std::round(p[i].y * 10) + std::round(p[i].x * 10) * 100);
        EXPECT_TRUE(markShapes.insert(shape).second) << what << " shares another kind's mark";
    }
    ExpectMarksAddedAfter(Coin(false), Coin(true), "coin");
}

TEST_F(ColourAid, AStandingTrainIsLeftPlainAndARampGetsRungs) {
    EXPECT_EQ(Inked(Obstacle(PieceKind::train, true).mesh), 0u)
        << "the warning band marks only the train that moves";
    // The ramp is a child of the train with a mesh of its own, so its marks are looked for there
    // and not on the train's body. A missing child gives an empty result, which the check for ink
    // rejects.
    auto ramp = [&](bool aid) {
        GameObject& train = BuildObstacle(PieceKind::trainRamp, aid);
        for (engine::Transform* child : train.transform().children())
            if (child->gameObject().name == "Ramp")
                return From(child->gameObject());
        return Built{};
    };
    ExpectMarksAddedAfter(ramp(false), ramp(true), "ramp");
}

TEST_F(ColourAid, EachItemsRingIsPatternedItsOwnWayWithTheAidOn) {
    const TypeItems items[] = {TypeItems::magnet,    TypeItems::sneaker,      TypeItems::jetpack,
                               TypeItems::xpoint,    TypeItems::hoverbike,    TypeItems::trampoline,
                               TypeItems::hoverboard, TypeItems::headStart,   TypeItems::scoreBooster,
                               TypeItems::mysteryBox, TypeItems::balloon,     TypeItems::roadBonus};
    std::set<std::vector<bool>> patterns;
    for (TypeItems kind : items) {
        const std::string what = "item " + std::to_string(static_cast<int>(kind));
        const Built plain = Ring(kind, false);
        const Built marked = Ring(kind, true);
        EXPECT_EQ(Inked(plain.mesh), 0u) << what;
        EXPECT_GT(Inked(marked.mesh), 0u) << what;
        // Unlike the obstacles, a ring gets no new vertices: its pattern recolours and may move
        // the ones it has. The equal count also makes the index loop below valid for both meshes.
        ASSERT_EQ(marked.mesh.vertexCount(), plain.mesh.vertexCount()) << what;
        for (std::size_t v = 0; v < plain.mesh.vertexCount(); ++v) {
            if (!Same(marked.mesh.colors[v], content::aid::kInk)) {
                ASSERT_EQ(marked.mesh.positions[v], plain.mesh.positions[v])
                    << what << ": only the inked segments change";
            }
        }
        // A ring seen turned is the same ring: compare the kinds by their least turn.
        std::vector<bool> least;
        // Tries all 12 turns and keeps the smallest, with false ordered before true. Rings inked
        // at segments 0 and 6 or at 1 and 7 both come out inked at 5 and 11, so they would count
        // as the same pattern.
        for (int turn = 0; turn < 12; ++turn) {
            std::vector<bool> turned;
            for (int i = 0; i < 12; ++i)
                turned.push_back(content::aid::RingSegmentInked(kind, (i + turn) % 12));
            // The check for an empty vector lets the first turn in; an empty vector sorts before
            // every other, so nothing could replace it by comparison alone.
            if (least.empty() || turned < least)
                least = turned;
        }
        EXPECT_TRUE(patterns.insert(least).second) << what << " shares another kind's pattern";
    }
}

}  // namespace
