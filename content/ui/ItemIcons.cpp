/*
 * Draws the power-up icons as stacks of coloured distance shapes and hands them, with icons from
 * IconArt, to the game's resource lists. An icon is a list of layers, a shape and a colour apiece,
 * painted first to last. Inside a layer Union joins parts, while std::max keeps just the area that
 * two shapes share. Coordinates run from 0 to 1 with y pointing down, so a smaller y is higher up.
 */
#include "content/ui/ItemIcons.h"

#include <algorithm>
#include <cmath>

#include "content/ui/IconArt.h"
#include "content/ui/IconPaint.h"
#include "game/state/ListResourcesGame.h"

namespace content {

using engine::Color;
using namespace paint;

engine::Sprite ItemIcons::Sneaker() {
    return Draw({{[](float x, float y) {
                      // The two boxes overlap, so they read as one outline: the upper one ends at
                      // y 0.59, below the lower one's top at 0.52.
                      return Union({Box(x, y, 0.52f, 0.62f, 0.3f, 0.1f, 0.06f),
                                    Box(x, y, 0.36f, 0.47f, 0.14f, 0.12f, 0.05f)});
                  },
                  Color(0.25f, 0.85f, 0.4f, 1)},
                 {[](float x, float y) { return Box(x, y, 0.52f, 0.74f, 0.32f, 0.035f, 0.02f); },
                  Color(1, 1, 1, 1)},
                 {[](float x, float y) {
                      // The strokes start inside the upper box and run up and to the left. They
                      // are a later layer than the body, so their white lies over the green.
                      return Union({Segment(x, y, 0.24f, 0.44f, 0.1f, 0.26f, 0.06f),
                                    Segment(x, y, 0.28f, 0.42f, 0.2f, 0.2f, 0.06f),
                                    Segment(x, y, 0.32f, 0.4f, 0.3f, 0.18f, 0.06f)});
                  },
                  Color(1, 1, 1, 1)}});
}

engine::Sprite ItemIcons::Magnet() {
    return Draw({{[](float x, float y) {
                      // The second term is negative above y 0.46, so the maximum cuts the ring to
                      // its upper half.
                      const float arc = std::max(Ring(x, y, 0.5f, 0.46f, 0.22f, 0.14f), y - 0.46f);
                      // The legs continue the arc without a step: the ring's band spans 0.15 to
                      // 0.29 from its centre, which puts its left end at x 0.21 to 0.35, the same
                      // as the left leg. Changing the ring's radius or width means moving the legs
                      // too.
                      return Union({arc, Box(x, y, 0.28f, 0.6f, 0.07f, 0.14f),
                                    Box(x, y, 0.72f, 0.6f, 0.07f, 0.14f)});
                  },
                  Color(0.92f, 0.18f, 0.2f, 1)},
                 {[](float x, float y) {
                      // The tips begin at y 0.74, exactly where the legs end, and share their
                      // width.
                      return Union(
                          {Box(x, y, 0.28f, 0.79f, 0.07f, 0.05f), Box(x, y, 0.72f, 0.79f, 0.07f, 0.05f)});
                  },
                  Color(0.85f, 0.87f, 0.92f, 1)}});
}

engine::Sprite ItemIcons::Jetpack() {
    return Draw({{[](float x, float y) {
                      // A rounding of 0.09 on a half width of 0.1 makes the ends almost
                      // semicircles.
                      return Union({Box(x, y, 0.36f, 0.46f, 0.1f, 0.24f, 0.09f),
                                    Box(x, y, 0.64f, 0.46f, 0.1f, 0.24f, 0.09f)});
                  },
                  Color(0.98f, 0.55f, 0.15f, 1)},
                 {[](float x, float y) {
                      return Union({std::max(Circle(x, y, 0.36f, 0.8f, 0.08f), 0.72f - y),
                                    std::max(Circle(x, y, 0.64f, 0.8f, 0.08f), 0.72f - y)});
                  },
                  Color(1, 0.85f, 0.2f, 1)},
                 {[](float x, float y) { return Box(x, y, 0.5f, 0.42f, 0.06f, 0.14f); },
                  Color(0.85f, 0.87f, 0.92f, 1)}});
}

engine::Sprite ItemIcons::Multiplier() {
    return Draw({{[](float x, float y) { return Circle(x, y, 0.5f, 0.5f, 0.42f); },
                  Color(0.75f, 0.3f, 0.95f, 1)},
                 {[](float x, float y) {
                      // "2": top arc, diagonal, base; "x": two strokes.
                      const float top = std::max(Ring(x, y, 0.36f, 0.38f, 0.1f, 0.07f), y - 0.42f);
                      // The diagonal starts at (0.45, 0.42), where the cut arc ends on its right
                      // side, and the base starts where the diagonal stops. The round caps hide
                      // the joints.
                      return Union({top, Segment(x, y, 0.45f, 0.42f, 0.26f, 0.64f, 0.07f),
                                    Segment(x, y, 0.26f, 0.64f, 0.47f, 0.64f, 0.07f),
                                    Segment(x, y, 0.56f, 0.42f, 0.76f, 0.66f, 0.07f),
                                    Segment(x, y, 0.76f, 0.42f, 0.56f, 0.66f, 0.07f)});
                  },
                  Color(1, 1, 1, 1)}});
}

engine::Sprite ItemIcons::Hoverbike() {
    return Draw({{[](float x, float y) { return Box(x, y, 0.5f, 0.5f, 0.34f, 0.1f, 0.08f); },
                  Color(0.25f, 0.55f, 1, 1)},
                 {[](float x, float y) {
                      // The post reaches down to y 0.45, past the deck's top at 0.4, so no gap
                      // shows between them.
                      return Union({Box(x, y, 0.7f, 0.33f, 0.04f, 0.12f),
                                    Box(x, y, 0.7f, 0.22f, 0.12f, 0.03f)});
                  },
                  Color(0.85f, 0.87f, 0.92f, 1)},
                 {[](float x, float y) {
                      // These bars start at y 0.665, leaving a gap under the deck, which ends at
                      // 0.6.
                      return Union({Box(x, y, 0.3f, 0.7f, 0.12f, 0.035f, 0.03f),
                                    Box(x, y, 0.7f, 0.7f, 0.12f, 0.035f, 0.03f)});
                  },
                  Color(0.4f, 0.95f, 1, 1)}});
}

void FillItemIcons(game::ListResourcesGame& list) {
    // An entry is known by its position alone, so inserting or reordering icons changes what an
    // index shows. The assignment replaces the former contents.
    list.listIconItem = {IconArt::Board(),        ItemIcons::Sneaker(), ItemIcons::Magnet(),
                         ItemIcons::Jetpack(),    ItemIcons::Multiplier(),
                         ItemIcons::Hoverbike()};
    // This list has an order of its own: the board is at index 2 here but at index 0 above.
    list.listIconBonus = {IconArt::Coin(), IconArt::Key(), IconArt::Board(), IconArt::HeadStart(),
                          IconArt::ScoreBooster()};
}

}  // namespace content
