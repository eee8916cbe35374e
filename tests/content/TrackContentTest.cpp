/*
 * Checks the track content as data and as built objects. Layouts must leave a way through, and the
 * scene sequences, layout alternatives and segment codes must agree with one another. The pool
 * tests build the real segments in a bare scene by stepping it until the pool is complete, then
 * inspect each instance of the normal scenes. The pool is also reachable through a static pointer,
 * which these tests clear before their local scene is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "content/data/TrackData.h"
#include "content/track/SegmentTemplates.h"
#include "engine/core/Scene.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/track/BarrierController.h"
#include "game/run/track/CreatePoolTerrains.h"
#include "game/run/track/TerrainInformation.h"
#include "game/state/Modules.h"

namespace {

using content::PieceKind;

// Where a piece stops a hero that neither jumps nor rolls nor climbs: [from, to) along z.
struct Span {
    float from, to;
};

// Writes the span only when it returns true, so callers must test the result before reading it.
// Kinds that can be jumped, rolled under or collected fall to the default.
bool Blocks(const content::Piece& piece, Span& span) {
    switch (piece.kind) {
        case PieceKind::block:
            // A block is centred on its z while a train begins there: at z 30, a block of length 8
            // covers 26 to 34 and a train of length 40 covers 30 to 70.
            span = {piece.z - piece.length / 2, piece.z + piece.length / 2};
            return true;
        case PieceKind::train:
            span = {piece.z, piece.z + piece.length};
            return true;
        case PieceKind::trainRamp:
            span = {piece.z + 10, piece.z + piece.length};  // the ramp itself is a way up
            return true;
        case PieceKind::trainMoving:
            span = {0, piece.z + piece.length};  // it sweeps its lane towards the hero
            return true;
        default:
            return false;
    }
}

TEST(TrackContent, EveryLayoutLeavesALaneFreeAtEveryPlace) {
    for (const auto& layout : content::SegmentLayouts()) {
        // A step of 0.25 is exact in binary, so the sum doesn't drift along the layout.
        for (float z = 0; z < layout.length; z += 0.25f) {
            // A set, so two pieces overlapping in one lane count as one blocked lane; only all
            // three lanes together fail.
            std::set<int> blocked;
            for (const auto& piece : layout.pieces) {
                Span span{};
                if (Blocks(piece, span) && z >= span.from && z < span.to)
                    blocked.insert(piece.lane);
            }
            EXPECT_LT(blocked.size(), 3u) << "layout " << layout.number << " at z " << z;
        }
    }
}

TEST(TrackContent, ScenesAreLongEnoughAndEveryCodeAndAlternativeHasAnInstance) {
    const auto templates = content::SegmentTemplates();
    std::set<std::string> codes;
    // Segments are looked up by code, so a name may occur only once; insert reports false in
    // second for a repeat.
    for (const auto& t : templates)
        EXPECT_TRUE(codes.insert(t.name).second) << "two templates " << t.name;
    EXPECT_GE(templates.size(), 24u);

    const auto sequences = content::SceneSequences();
    const auto numbers = content::SceneNumbers();
    ASSERT_GE(numbers.normal.size(), 3u);
    // Fatal because the bonus list is read through front() further down.
    ASSERT_EQ(numbers.bonus.size(), 1u);
    for (int scene : numbers.normal) {
        const auto& list = sequences[static_cast<std::size_t>(scene)].listTerrain;
        EXPECT_GE(list.size(), 12u) << scene;
        EXPECT_EQ(list.front().back(), '1') << "scene " << scene << " starts on its easiest layout";
    }
    // The bonus road must outlast the queue of a bonus scene (one more than the normal four).
    EXPECT_GT(sequences[static_cast<std::size_t>(numbers.bonus.front())].listTerrain.size(), 5u);

    for (const auto& layout : content::SegmentLayouts()) {
        for (const auto& scene : content::NormalScenes()) {
            const bool used =
                std::count(scene.layouts.begin(), scene.layouts.end(), layout.number) > 0;
            if (!used)
                continue;
            // Any scene that uses a layout must also contain all of its alternatives: if layout 5
            // named 7 as an alternative, a scene with 5 but without 7 would fail.
            for (int alternative : layout.alternatives) {
                EXPECT_TRUE(std::count(scene.layouts.begin(), scene.layouts.end(), alternative) > 0)
                    << "alternative " << alternative << " of " << layout.number << " missing in "
                    << scene.look.name;
            }
        }
    }
    for (const auto& sequence : sequences)
        for (const auto& code : sequence.listTerrain)
            EXPECT_TRUE(codes.count(code)) << code;
}

TEST(TrackContent, PoolBuildsEverySegmentWithContentItCanReset) {
    engine::Scene scene;
    scene.MakeCurrent();
    game::Modules::gameGuide = "NO";
    game::Modules::statusGame = game::StatusGame::play;
    auto* pool = scene.CreateGameObject("PoolTerrains")->AddComponent<game::CreatePoolTerrains>();
    content::EquipPool(*pool);
    pool->CallStart();
    // The pool is filled over several steps, so its lists may be read only after it reports
    // completion.
    while (!pool->IsComplete())
        scene.Step(0.02);
    const auto numbers = content::SceneNumbers();
    // Both lists are indexed by scene number, so their sizes have to match before the numbers
    // below are used as indexes.
    ASSERT_EQ(pool->listUseTerrain.size(), pool->listSceneTerrain.size());
    int horns = 0;
    for (int s : numbers.normal) {
        for (const auto& instance : pool->listUseTerrain[static_cast<std::size_t>(s)].listTerrain) {
            ASSERT_TRUE(instance);
            auto* info = instance->GetComponent<game::TerrainInformation>();
            ASSERT_TRUE(info);
            EXPECT_FLOAT_EQ(info->lengthTerrain, 60);
            EXPECT_FALSE(info->listDisplays.empty()) << info->codeTerrain;
            for (const auto& entry : info->listDisplays) {
                auto* barrier = entry->GetComponent<game::BarrierController>();
                EXPECT_TRUE(barrier || entry->GetComponent<game::ItemInformation>())
                    << info->codeTerrain << " " << entry->name;
                // A negative speed marks a train that comes towards the hero.
                if (barrier && barrier->speedMove < 0) {
                    EXPECT_TRUE(barrier->audioHorn)
                        << info->codeTerrain << ": an approaching train sounds its horn";
                    ++horns;
                }
            }
            // Placed and reset at once, far ahead, every barrier of the segment decides to show.
            instance->transform().SetLocalPosition(engine::Vector3(0, 0, 200));
            // The segment is switched on for the reset and off again afterwards, so only one at a
            // time is live in the scene.
            instance->SetActive(true);
            info->Restart(false);
            instance->SetActive(false);
        }
    }
    // Without at least one approaching train the horn check above would pass having checked
    // nothing.
    EXPECT_GT(horns, 0);
    game::Modules::poolTerrains = nullptr;
}

}  // namespace

namespace {

// Segments of 60 units a run passes in its first minute at the starting speed (the main
// scene's track moves 30 x speedGame units a second).
constexpr double kSegmentsInAMinute = 30 * 0.78 * 60 / 60;

TEST(TrackContent, ATwentyItemMissionAndAWordFitOneRun) {
    engine::Scene scene;
    scene.MakeCurrent();
    auto* pool = scene.CreateGameObject("PoolTerrains")->AddComponent<game::CreatePoolTerrains>();
    content::EquipPool(*pool);
    pool->CallStart();
    while (!pool->IsComplete())
        scene.Step(0.02);
    int segments = 0, missionSpots = 0, letterSpots = 0;
    for (int s : content::SceneNumbers().normal) {
        for (const auto& instance : pool->listUseTerrain[static_cast<std::size_t>(s)].listTerrain) {
            ++segments;
            auto* info = instance->GetComponent<game::TerrainInformation>();
            for (const auto& child : info->listObjectChilds) {
                // Entries can be null or carry no item, so both are tested before the type is
                // read.
                const auto* item = child ? child->GetComponent<game::ItemInformation>() : nullptr;
                missionSpots += item && item->typeItem == game::TypeItems::missions;
                letterSpots += item && item->typeItem == game::TypeItems::challenge;
            }
        }
    }
    // Guards the divisions below against zero segments.
    ASSERT_GT(segments, 0);
    // 30 x 0.78 = 23.4 units a second, or 1404 a minute, makes 23.4 segments of 60. Multiplied by
    // the average spots per segment this gives the offer per minute, so 20 mission items need
    // about 0.86 spots per segment and 7 letters about 0.3.
    const double missionsPerMinute = kSegmentsInAMinute * missionSpots / segments;
    const double lettersPerMinute = kSegmentsInAMinute * letterSpots / segments;
    std::printf("segments %d, mission spots %d, letter spots %d; a minute offers %.1f and %.1f\n",
                segments, missionSpots, letterSpots, missionsPerMinute, lettersPerMinute);
    EXPECT_GE(missionsPerMinute, 20);
    EXPECT_GE(lettersPerMinute, 7);  // the longest word of the pool in a minute
    game::Modules::poolTerrains = nullptr;
}

}  // namespace
