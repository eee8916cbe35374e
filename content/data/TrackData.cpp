/*
 * Holds the track's content as tables: which pieces stand in which lane of each layout, the
 * colours of each theme, and the order in which a theme lists its layouts. A scene pairs one look
 * with a list of numbers, and SegmentCode joins the look's letter to such a number to name a
 * segment. The show chances are only recorded here as percentages; nothing in these functions
 * rolls them. Each getter builds its table on first use and then hands out the same constant
 * object, so the getters can be called in any order.
 */
#include "content/data/TrackData.h"

#include <cstdio>

namespace content {

namespace {

using K = PieceKind;
using engine::Color;

// The second value of every piece in the layouts, counted from the centre lane so that left is
// negative.
constexpr int L = -1, C = 0, R = 1;
// Chances in percent that a power-up spot, a balloon and the way onto the bonus road show. The
// balloon stands in one layout only, so its spot shows more often to come every few minutes.
constexpr int kItemShow = 45;
constexpr int kBalloonShow = 70;
// Only layout 9 holds this piece, and all three normal scenes list layout 9, so the bonus road can
// be reached from each theme.
constexpr int kBonusRoadShow = 60;

// Layouts from easy to hard. Every row of obstacles leaves a lane free, or only asks for a jump
// or a roll; rows are at least 20 units apart so a lane change fits between them at top speed,
// and a high barrier has its lane clear for 60 units behind it, so it is seen on its own.
std::vector<SegmentLayout> MakeLayouts() {
    // Some pieces depend on their neighbours, so move them together. Roof coins lie within their
    // train: in layout 5 the train covers 10 to 40 and its coins 14 to 36. High coins are centred
    // on a low barrier: in layout 3 they run from 24 to 36 round the barrier at 30. Layouts that
    // name another in their last list are named back by it with the same number after it: 3 and 4,
    // 7 and 8, 11 and 12. Entries that stop after the pieces leave the last two fields at their
    // defaults.
    return {
        {1, 60, true, {{K::coins, C, 12, 30}, {K::signal, R, 20}, {K::item, L, 40, 0, kItemShow}}, {}, 0},
        {2,
         60,
         true,
         {{K::coins, L, 8, 24}, {K::coins, R, 30, 24}, {K::item, C, 45, 0, kItemShow}, {K::signal, L, 50}},
         {},
         0},
        {3,
         60,
         true,
         {{K::lowBarrier, C, 30, 1, 80},
          {K::coinsHigh, C, 24, 12},
          {K::coins, L, 10, 40},
          {K::cones, R, 45, 1},
          {K::item, L, 55, 0, kItemShow}},
         {4},
         35},
        {4,
         60,
         true,
         {{K::highBarrier, L, 20, 1},
          {K::lowBarrier, R, 40, 1},
          {K::coins, C, 6, 48},
          {K::cones, C, 54, 1},
          {K::item, R, 10, 0, kItemShow}},
         {3},
         35},
        {5,
         60,
         true,
         {{K::train, L, 10, 30},
          {K::coinsRoof, L, 14, 22},
          {K::coins, C, 10, 40},
          {K::lowBarrier, R, 35, 1, 70},
          {K::item, R, 10, 0, kItemShow}},
         {},
         0},
        {6,
         60,
         true,
         {{K::trainRamp, C, 8, 40},
          {K::coinsRoof, C, 20, 26},
          {K::cones, R, 30, 1},
          {K::coins, L, 20, 30},
          {K::item, L, 10, 0, kItemShow},
          {K::balloon, L, 56, 0, kBalloonShow}}},
        {7,
         60,
         true,
         {{K::block, C, 18, 2},
          {K::block, L, 44, 2},
          {K::coins, R, 8, 44},
          {K::signal, L, 8},
          {K::item, L, 8, 0, kItemShow}},
         {8},
         35},
        {8,
         60,
         true,
         {{K::train, L, 10, 30},
          {K::train, R, 14, 30},
          {K::lowBarrier, C, 30, 1, 70},
          {K::coinsHigh, C, 24, 12},
          {K::item, C, 50, 0, kItemShow}},
         {7},
         35},
        {9,
         60,
         true,
         {{K::trainMoving, C, 40, 24},
          {K::coins, L, 10, 40},
          {K::lowBarrier, R, 25, 1},
          {K::coinsHigh, R, 19, 12},
          {K::item, L, 30, 0, kItemShow},
          {K::bonusRoad, L, 56, 0, kBonusRoadShow}}},
        {10,
         60,
         false,
         {{K::tunnel, C, 0, 60},
          {K::highBarrier, C, 20, 1},
          {K::block, R, 40, 2},
          {K::coins, L, 8, 44}}},
        {11,
         60,
         true,
         {{K::train, L, 6, 34},
          {K::trainMoving, R, 45, 24},
          {K::highBarrier, C, 30, 1},
          {K::coins, C, 40, 16},
          {K::item, C, 52, 0, kItemShow}},
         {12},
         30},
        {12,
         60,
         true,
         {{K::trainRamp, L, 4, 40},
          {K::train, C, 32, 26},
          {K::coinsRoof, L, 18, 24},
          {K::lowBarrier, R, 20, 1},
          {K::highBarrier, R, 45, 1},
          {K::item, R, 32, 0, kItemShow}},
         {11},
         30},
        {13,
         60,
         true,
         {{K::block, L, 15, 2},
          {K::block, C, 15, 2},
          {K::highBarrier, R, 15, 1},
          {K::block, L, 42, 2},
          {K::block, C, 42, 2},
          {K::coins, R, 22, 14},
          {K::gate, C, 2},
          {K::item, R, 50, 0, kItemShow}}},
        {14,
         60,
         true,
         {{K::trainMoving, L, 40, 24, 60},
          {K::trainRamp, C, 10, 40},
          {K::coinsRoof, C, 24, 22},
          {K::cones, R, 20, 1},
          {K::coins, R, 30, 26},
          {K::item, R, 8, 0, kItemShow},
          {K::item, R, 58, 0, kItemShow}}},
    };
}

// The looks are filled by position, and many neighbouring values are colours, so two swapped rows
// still compile and only show up on screen. The first letter has to differ between looks, because
// it is all that keeps their segment codes apart.
TrackLook Downtown() {
    return {'D',
            "downtown",
            {0.25f, 0.5f, 0.9f},
            {0.78f, 0.86f, 0.95f},
            {0.78f, 0.86f, 0.95f},
            {0.5f, 0.52f, 0.58f},
            {1, 0.96f, 0.88f},
            0.85f,
            {0.45f, 0.45f, 0.48f},
            {0.6f, 0.56f, 0.5f},
            {0.78f, 0.78f, 0.82f},
            {0.42f, 0.3f, 0.22f},
            {{0.93f, 0.6f, 0.48f},
             {0.6f, 0.76f, 0.92f},
             {0.96f, 0.88f, 0.66f},
             {0.7f, 0.86f, 0.7f},
             {0.85f, 0.85f, 0.88f}},
            {0.35f, 0.5f, 0.7f},
            {0.55f, 0.3f, 0.26f},
            {0.2f, 0.45f, 0.8f},
            {0.95f, 0.95f, 0.95f},
            {0.9f, 0.2f, 0.15f},
            {0.97f, 0.97f, 0.97f},
            false};
}

TrackLook Harbour() {
    return {'H',
            "harbour at dusk",
            {0.3f, 0.22f, 0.5f},
            {0.98f, 0.62f, 0.42f},
            {0.9f, 0.6f, 0.48f},
            {0.5f, 0.4f, 0.45f},
            {1, 0.7f, 0.45f},
            0.8f,
            {0.4f, 0.36f, 0.36f},
            {0.5f, 0.42f, 0.38f},
            {0.7f, 0.62f, 0.58f},
            {0.35f, 0.24f, 0.2f},
            {{0.75f, 0.3f, 0.25f},
             {0.25f, 0.45f, 0.55f},
             {0.85f, 0.65f, 0.3f},
             {0.5f, 0.5f, 0.55f},
             {0.35f, 0.55f, 0.4f}},
            {1, 0.8f, 0.45f},
            {0.3f, 0.25f, 0.3f},
            {0.85f, 0.5f, 0.15f},
            {0.25f, 0.2f, 0.2f},
            {0.95f, 0.8f, 0.1f},
            {0.15f, 0.15f, 0.15f},
            false};
}

// The only look whose final flag is true. Its inner colour list has four entries where the two
// themes before it have five, so code that picks from the list has to use its size.
TrackLook Neon() {
    return {
        'N',
        "neon night",
        {0.03f, 0.02f, 0.1f},
        {0.25f, 0.1f, 0.35f},
        {0.2f, 0.08f, 0.3f},
        {0.35f, 0.3f, 0.5f},
        {0.6f, 0.65f, 1},
        0.6f,
        {0.18f, 0.18f, 0.24f},
        {0.25f, 0.22f, 0.3f},
        {0.6f, 0.6f, 0.75f},
        {0.2f, 0.16f, 0.22f},
        {{0.15f, 0.14f, 0.25f}, {0.2f, 0.12f, 0.25f}, {0.1f, 0.18f, 0.24f}, {0.22f, 0.2f, 0.3f}},
        {1, 0.3f, 0.85f},
        {0.1f, 0.95f, 0.9f},
        {0.55f, 0.58f, 0.66f},
        {0.1f, 0.9f, 1},
        {1, 0.2f, 0.7f},
        {0.15f, 0.1f, 0.2f},
        true};
}

// Its inner colour list holds a single entry, the shortest of the four looks.
TrackLook SkyRoad() {
    return {'R',
            "bonus road",
            {0.35f, 0.6f, 1},
            {1, 0.9f, 0.7f},
            {1, 0.9f, 0.75f},
            {0.6f, 0.58f, 0.6f},
            {1, 0.95f, 0.85f},
            0.9f,
            {0.95f, 0.75f, 0.2f},
            {0.9f, 0.5f, 0.2f},
            {1, 1, 1},
            {0.7f, 0.3f, 0.2f},
            {{1, 1, 1}},
            {1, 1, 1},
            {1, 1, 1},
            {1, 1, 1},
            {1, 1, 1},
            {1, 1, 1},
            {1, 1, 1},
            false};
}

}  // namespace

const std::vector<SegmentLayout>& SegmentLayouts() {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference.
    static const std::vector<SegmentLayout> layouts = MakeLayouts();
    return layouts;
}

const std::vector<SceneData>& NormalScenes() {
    // The numbers are the layouts' own, the first value of each entry in MakeLayouts, and not
    // indexes from zero. The lists are not the same set shuffled: 13 is missing from the first, 14
    // appears only in the last, and the last leaves out 10, the tunnel.
    static const std::vector<SceneData> scenes = {
        {Downtown(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {Harbour(), {1, 2, 4, 3, 5, 7, 6, 8, 10, 9, 12, 11, 13}},
        {Neon(), {1, 3, 2, 5, 4, 6, 8, 7, 9, 11, 12, 13, 14}},
    };
    return scenes;
}

// Its numbers count the raised road's own pieces, so 1 here is not layout 1 of SegmentLayouts. The
// letter R keeps the codes apart: R01 beside D01.
const SceneData& BonusScene() {
    // Pieces of the raised road: 1 coins in the centre, 2 coins weaving, 3 the reward box. The
    // road streams in backwards and then runs back towards the hero, so the piece listed last is
    // met last: the chest ends the road.
    static const SceneData bonus = {SkyRoad(), {1, 2, 1, 2, 1, 2, 1, 2, 3}};
    return bonus;
}

// Pads the number to two digits: letter D with layout 3 gives D03, and N with 14 gives N14. The
// buffer holds the letter, six more characters and the terminator; snprintf cuts off anything
// longer instead of writing past the end.
std::string SegmentCode(const TrackLook& look, int layout) {
    char code[8];
    std::snprintf(code, sizeof code, "%c%02d", look.letter, layout);
    return code;
}

}  // namespace content
