/*
 * Checks ClassifyHeroContact on contacts built by hand, so no scene or physics step is involved.
 * Each table row starts from With or NoRecord, may pass through one modifier such as WallLeft or
 * Rolling, and ends with the expected class and standing flag. A single parameterised test body
 * classifies the contact of each row and compares both results. The row's text labels it in
 * failure output and, with its punctuation replaced, in the test's name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <cctype>
#include <ostream>
#include <string>

#include "game/run/hero/HeroContact.h"

namespace {

using engine::Vector3;
using game::ClassifyHeroContact;
using game::HeroContact;
using game::TypeBarrier;
using game::TypeCollider;

// Rows fill these fields by position, so a reordering here must be repeated in the table.
struct Case {
    const char* name;
    HeroContact contact;
    TypeCollider type;
    // In the table this is true exactly in the rows that expect TypeCollider::bottom.
    bool standsOn;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing row would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// A barrier record of a kind, on an obstacle at `at` whose local scale y is `scaleY`.
HeroContact With(std::optional<Vector3> local, float worldY, Vector3 at, float scaleY,
                 TypeBarrier kind = TypeBarrier::normal) {
    HeroContact c;
    // An empty optional means the contact gave no point; the table expects front for it.
    c.localPoint = local;
    c.worldPointY = worldY;
    c.obstaclePosition = at;
    // The rows take the obstacle's top as position y plus half this scale: y 2 with scale 4 puts
    // it at 4, so a touch at 2.6 lies 1.4 below it.
    c.obstacleScaleY = scaleY;
    c.hasRecord = true;
    c.typeBarrier = kind;
    return c;
}

// World y is fixed at 0 and the scale at 1, so an obstacle at y -0.5 has its top exactly at the
// touch: -0.5 + 0.5 = 0.
HeroContact NoRecord(std::optional<Vector3> local, Vector3 at) {
    HeroContact c = With(local, 0, at, 1);
    c.hasRecord = false;
    return c;
}

// The modifiers take the contact by value and return the changed copy, so they can wrap With
// inside a table row.
HeroContact WallLeft(HeroContact c) {
    c.isWallLeft = true;
    return c;
}

HeroContact WallRight(HeroContact c) {
    c.isWallRight = true;
    return c;
}

HeroContact Rolling(HeroContact c) {
    c.rolling = true;
    return c;
}

// Here x is the centre of the lane being left. With 0 and an obstacle at x 0.4, a touch on the
// left side is expected as front instead of left.
HeroContact LeavingLane(HeroContact c, float x) {
    c.laneLeftX = x;
    return c;
}

// Touch points in local coordinates, each off centre on one axis only, so that a row tests one
// direction at a time.
const Vector3 kFeet{0, -0.5f, 0};
const Vector3 kRightSide{0.3f, 0, 0};
const Vector3 kLeftSide{-0.3f, 0, 0};
const Vector3 kFace{0, 0, 0.2f};

class Classify : public ::testing::TestWithParam<Case> {};

TEST_P(Classify, GivesTheClassAndWhetherTheHeroStandsOnIt) {
    const Case& c = GetParam();
    const auto got = ClassifyHeroContact(c.contact);
    // Both checks are non-fatal, so a wrong class doesn't hide a wrong standing flag.
    EXPECT_EQ(got.type, c.type);
    EXPECT_EQ(got.standsOn, c.standsOn);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, Classify,
    ::testing::Values(
        // Landing on a barrier whose top is where the feet touch.
        Case{"landing", With(kFeet, 1.0f, {0, 0.5f, 3}, 1), TypeCollider::bottom, true},
        // Touching from above but the top is 3 units higher: that is its face.
        Case{"top far above is head-on", With(kFeet, 1.0f, {0, 2, 3}, 4), TypeCollider::front,
             false},
        // 1.4 below the top still counts as its top.
        Case{"top just above is landing", With(kFeet, 2.6f, {0, 2, 3}, 4), TypeCollider::bottom,
             true},
        Case{"a permanent top is ground however high",
             With(kFeet, 1.0f, {0, 2, 3}, 4, TypeBarrier::neverFall), TypeCollider::bottom, true},
        Case{"side hit on the right", With(kRightSide, 0, {5, 1, 0}, 2), TypeCollider::right,
             false},
        Case{"side hit on the left", With(kLeftSide, 0, {-5, 1, 0}, 2), TypeCollider::left,
             false},
        // The hero changes from lane 0 to lane 1 and an obstacle stands in lane 0.
        Case{"side hit in the lane being left is head-on",
             LeavingLane(With(kLeftSide, 0, {0.4f, 1, 0}, 2), 0), TypeCollider::front, false},
        Case{"head-on", With(kFace, 0, {0, 1, 3}, 2), TypeCollider::front, false},
        Case{"a face already behind the hero is ground", With(kFace, 0, {0, 1, -1}, 2),
             TypeCollider::bottom, true},
        Case{"a permanent face in the lane left is ground",
             With(kFace, 0, {0, 1, 3}, 2, TypeBarrier::neverFall), TypeCollider::bottom, true},
        Case{"wall on the left hit from the front bounces",
             WallLeft(With(kFace, 0, {0, 1, 3}, 2)), TypeCollider::left, false},
        Case{"wall on the left hit from above bounces", WallLeft(With(kFeet, 1, {0, 0.5f, 3}, 1)),
             TypeCollider::left, false},
        Case{"wall on the right hit from the front", WallRight(With(kFace, 0, {0, 1, 3}, 2)),
             TypeCollider::right, false},
        Case{"cone head-on only slows",
             With(kFace, 0, {0, 0.5f, 3}, 1, TypeBarrier::slowSpeed), TypeCollider::slower,
             false},
        Case{"cone from the side only slows",
             With(kRightSide, 0, {5, 0.5f, 0}, 1, TypeBarrier::slowSpeed), TypeCollider::slower,
             false},
        Case{"cone from above only slows",
             With(kFeet, 1, {0, 0.5f, 3}, 1, TypeBarrier::slowSpeed), TypeCollider::slower, false},
        Case{"always-fall top is head-on", With(kFeet, 1, {0, 0.5f, 3}, 1, TypeBarrier::alwaysFall),
             TypeCollider::front, false},
        Case{"no contact point is head-on", With(std::nullopt, 0, {0, 1, 3}, 2),
             TypeCollider::front, false},
        Case{"no record, from above", NoRecord(kFeet, {0, -0.5f, 3}), TypeCollider::bottom, true},
        Case{"no record, head-on", NoRecord(kFace, {0, 1, 3}), TypeCollider::front, false},
        // A rolling hero's body is squashed: lower touches still count as its feet.
        Case{"rolling feet", Rolling(With(Vector3(0, -0.2f, 0), 1, {0, 0.5f, 3}, 1)),
             TypeCollider::bottom, true},
        Case{"the same touch standing is its face", With(Vector3(0, -0.2f, 0), 1, {0, 0.5f, 3}, 1),
             TypeCollider::front, false}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "head-on" becomes
        // "head_on". Two rows whose names turn out equal after this would be rejected as
        // duplicates. The cast is needed because std::isalnum is undefined for negative char
        // values.
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
