/*
 * Draws the interface's icons from formulas instead of image files. A shape is a function over the
 * unit square, y down, whose value is negative inside and positive outside. Union joins shapes,
 * std::max keeps what two shapes share, and std::max with a negated shape cuts a hole. White takes
 * one shape, Draw takes several with their colours and paints them in order, and Pips fills its
 * pixels itself. RowFrame and SaleBadge keep their sprite after the first call, so later calls
 * return that one.
 */
#include "content/ui/IconArt.h"

#include "content/ui/IconPaint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/MathTypes.h"

namespace content {

using engine::Color;
using namespace paint;

engine::Sprite IconArt::Pause() {
    return White([](float x, float y) {
        return Union({Box(x, y, 0.36f, 0.5f, 0.08f, 0.26f, 0.03f),
                      Box(x, y, 0.64f, 0.5f, 0.08f, 0.26f, 0.03f)});
    });
}

engine::Sprite IconArt::Gear() {
    return White([](float x, float y) {
        const float angle = std::atan2(y - 0.5f, x - 0.5f);
        // The cosine peaks eight times in a full turn, and the radius steps between 0.36 on a
        // tooth and 0.29 in a gap.
        const float teeth = std::cos(angle * 8) > 0.3f ? 0.36f : 0.29f;
        const float body = std::hypot(x - 0.5f, y - 0.5f) - teeth;
        // The negated circle cuts the axle hole out of the wheel.
        return std::max(body, -Circle(x, y, 0.5f, 0.5f, 0.12f));
    });
}

engine::Sprite IconArt::Trophy() {
    return White([](float x, float y) {
        // y - 0.48 is positive below that height, so the circle keeps its upper part and ends in a
        // flat line.
        const float cup = std::max(Circle(x, y, 0.5f, 0.3f, 0.25f), y - 0.48f);
        return Union({cup, Box(x, y, 0.5f, 0.28f, 0.25f, 0.08f),
                      Ring(x, y, 0.25f, 0.36f, 0.09f, 0.05f),
                      Ring(x, y, 0.75f, 0.36f, 0.09f, 0.05f), Box(x, y, 0.5f, 0.62f, 0.05f, 0.1f),
                      Box(x, y, 0.5f, 0.77f, 0.18f, 0.05f, 0.02f)});
    });
}

engine::Sprite IconArt::Hero() {
    return White([](float x, float y) {
        // A large circle centred low, at 0.92, shows just its top as shoulders; the cut at 0.84
        // gives a flat lower edge.
        const float shoulders = std::max(Circle(x, y, 0.5f, 0.92f, 0.33f), y - 0.84f);
        return Union({Circle(x, y, 0.5f, 0.33f, 0.16f), shoulders});
    });
}

engine::Sprite IconArt::Cart() {
    return White([](float x, float y) {
        return Union({Segment(x, y, 0.12f, 0.22f, 0.25f, 0.22f, 0.07f),
                      Segment(x, y, 0.25f, 0.22f, 0.33f, 0.62f, 0.07f),
                      Box(x, y, 0.55f, 0.45f, 0.25f, 0.15f, 0.03f),
                      Segment(x, y, 0.33f, 0.62f, 0.78f, 0.62f, 0.07f),
                      Circle(x, y, 0.38f, 0.78f, 0.07f), Circle(x, y, 0.72f, 0.78f, 0.07f)});
    });
}

engine::Sprite IconArt::Globe() {
    return White([](float x, float y) {
        const float inside = Circle(x, y, 0.5f, 0.5f, 0.34f);
        // The upright and level bars have no ends of their own, and the last term is an ellipse
        // for a meridian: scaling x by 2.2 makes it 0.34 / 2.2 = 0.155 wide on each side.
        const float lines =
            Union({Ring(x, y, 0.5f, 0.5f, 0.34f, 0.06f), std::abs(x - 0.5f) - 0.03f,
                   std::abs(y - 0.5f) - 0.03f,
                   std::abs(std::hypot((x - 0.5f) * 2.2f, y - 0.5f) - 0.34f) - 0.03f});
        // Trims the endless bars to the globe. The limit is 0.37, the radius plus 0.03, so the
        // outline's outer half is not shaved off.
        return std::max(lines, inside - 0.03f);
    });
}

engine::Sprite IconArt::List() {
    return White([](float x, float y) {
        return Union({Circle(x, y, 0.24f, 0.28f, 0.06f), Circle(x, y, 0.24f, 0.5f, 0.06f),
                      Circle(x, y, 0.24f, 0.72f, 0.06f),
                      Box(x, y, 0.58f, 0.28f, 0.22f, 0.045f, 0.02f),
                      Box(x, y, 0.58f, 0.5f, 0.22f, 0.045f, 0.02f),
                      Box(x, y, 0.58f, 0.72f, 0.22f, 0.045f, 0.02f)});
    });
}

engine::Sprite IconArt::Star() {
    return White([](float x, float y) {
        // The sideways distance comes first and the upward one second, so angle 0 points straight
        // up and one tip of the star stands upright.
        const float angle = std::atan2(x - 0.5f, 0.52f - y);
        const float spike = 0.5f + 0.5f * std::cos(angle * 5);
        // The radius runs from 0.17 between the tips to 0.37 at a tip. Squaring makes the tips
        // slender: halfway, spike is 0.5 and the radius 0.22, where a plain product would give
        // 0.27.
        const float radius = 0.17f + 0.2f * spike * spike;
        return std::hypot(x - 0.5f, y - 0.52f) - radius;
    });
}

engine::Sprite IconArt::Video() {
    return White([](float x, float y) {
        // A wedge from x 0.62 to 0.86 that opens to the right: its half height is 0.06 at the
        // camera's side and 0.06 + 0.24 × 0.9 = 0.276 at the far end.
        const float lens =
            std::max({0.62f - x, x - 0.86f, std::abs(y - 0.5f) - (x - 0.62f) * 0.9f - 0.06f});
        return Union({Box(x, y, 0.4f, 0.5f, 0.24f, 0.18f, 0.05f), lens});
    });
}

engine::Sprite IconArt::Record() {
    return White([](float x, float y) {
        return Union({Circle(x, y, 0.5f, 0.5f, 0.2f), Ring(x, y, 0.5f, 0.5f, 0.32f, 0.06f)});
    });
}

engine::Sprite IconArt::Share() {
    return White([](float x, float y) {
        return Union({Circle(x, y, 0.7f, 0.26f, 0.1f), Circle(x, y, 0.3f, 0.5f, 0.1f),
                      Circle(x, y, 0.7f, 0.74f, 0.1f),
                      Segment(x, y, 0.3f, 0.5f, 0.7f, 0.26f, 0.05f),
                      Segment(x, y, 0.3f, 0.5f, 0.7f, 0.74f, 0.05f)});
    });
}

engine::Sprite IconArt::Board() {
    return Draw({{[](float x, float y) {
                      // A deck tilted a little, rounded at both ends.
                      const float u = (x - 0.5f) * 0.94f + (y - 0.5f) * 0.34f;
                      const float v = -(x - 0.5f) * 0.34f + (y - 0.5f) * 0.94f;
                      return Box(u, v, 0, 0, 0.4f, 0.11f, 0.1f);
                  },
                  Color(0.62f, 0.32f, 0.95f, 1)},
                 {[](float x, float y) {
                      // The same turn as for the deck; change both together, or the stripe will no
                      // longer run along the board.
                      const float u = (x - 0.5f) * 0.94f + (y - 0.5f) * 0.34f;
                      const float v = -(x - 0.5f) * 0.34f + (y - 0.5f) * 0.94f;
                      return Box(u, v, 0, 0, 0.3f, 0.025f);
                  },
                  Color(1, 0.86f, 0.2f, 1)}});
}

engine::Sprite IconArt::Key() {
    return Draw({{[](float x, float y) {
                      return Union({Ring(x, y, 0.3f, 0.5f, 0.14f, 0.08f),
                                    Box(x, y, 0.6f, 0.5f, 0.2f, 0.045f),
                                    Box(x, y, 0.72f, 0.6f, 0.035f, 0.08f),
                                    Box(x, y, 0.62f, 0.58f, 0.03f, 0.06f)});
                  },
                  Color(0.3f, 0.85f, 1, 1)}});
}

engine::Sprite IconArt::Plus() {
    return White([](float x, float y) {
        return Union(
            {Box(x, y, 0.5f, 0.5f, 0.3f, 0.08f, 0.03f), Box(x, y, 0.5f, 0.5f, 0.08f, 0.3f, 0.03f)});
    });
}

engine::Sprite IconArt::Arrow(int quarterTurns) {
    // Brings any number of turns into 0 to 3. The remainder of a negative number is negative in
    // C++, so 4 is added before the second one: -1 becomes 3, and 5 becomes 1.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    return White([turns](float x, float y) {
        // Sample the left-pointing arrow at the point turned back by the same amount (y down).
        for (int i = 0; i < turns; ++i) {
            // Both new values come from the old pair, so they are held in u and v before x and y
            // are overwritten. With one turn the tip, at (0.14, 0.5) in the unturned arrow,
            // appears at (0.5, 0.86): the arrow points down. Two turns point right and three point
            // up.
            const float u = 1 - y, v = x;
            x = u;
            y = v;
        }
        // The tip is at x 0.14 and the head widens up to x 0.5, where it is 0.324 high on each
        // side. The shaft starts at 0.42, inside the head, so no gap can show.
        const float head = std::max({x - 0.5f, std::abs(y - 0.5f) - (x - 0.14f) * 0.9f});
        return Union({head, Box(x, y, 0.64f, 0.5f, 0.22f, 0.09f, 0.03f)});
    });
}

engine::Sprite IconArt::HeadStart() {
    // Layers go from back to front: the white body with its fins, the blue window, then a yellow
    // half circle below the tail. Scaling x by 2.4 makes the body an ellipse 0.15 wide and 0.36
    // high from its centre.
    return Draw(
        {{[](float x, float y) {
              const float body = std::hypot((x - 0.5f) * 2.4f, y - 0.45f) - 0.36f;
              const float fins = std::max(Box(x, y, 0.5f, 0.74f, 0.24f, 0.08f), 0.62f - y);
              return Union({body, fins});
          },
          Color(1, 1, 1, 1)},
         {[](float x, float y) { return Circle(x, y, 0.5f, 0.4f, 0.08f); },
          Color(0.16f, 0.55f, 0.95f, 1)},
         {[](float x, float y) { return std::max(Circle(x, y, 0.5f, 0.82f, 0.12f), 0.82f - y); },
          Color(1, 0.8f, 0.2f, 1)}});
}

engine::Sprite IconArt::ScoreBooster() {
    return White([](float x, float y) {
        // A bent bar with its peak at height `top` in the middle and arms that drop 0.8 for each
        // unit sideways, so it points up. Past 0.3 from the middle the added term thins the arms
        // until they end at about 0.36.
        auto chevron = [x, y](float top) {
            return std::abs(y - top - std::abs(x - 0.5f) * 0.8f) - 0.06f +
                   std::max(0.0f, std::abs(x - 0.5f) - 0.3f);
        };
        return Union({chevron(0.22f), chevron(0.48f)});
    });
}

engine::Sprite IconArt::Close() {
    return White([](float x, float y) {
        return Union({Segment(x, y, 0.28f, 0.28f, 0.72f, 0.72f, 0.12f),
                      Segment(x, y, 0.72f, 0.28f, 0.28f, 0.72f, 0.12f)});
    });
}

engine::Sprite IconArt::Lock() {
    return White([](float x, float y) {
        // Only the ring's upper part is kept, down to 0.46. The body begins at 0.44, so the two
        // overlap and no gap shows.
        const float shackle = std::max(Ring(x, y, 0.5f, 0.42f, 0.17f, 0.08f), y - 0.46f);
        return Union({shackle, Box(x, y, 0.5f, 0.64f, 0.26f, 0.2f, 0.05f)});
    });
}

engine::Sprite IconArt::Home() {
    return White([](float x, float y) {
        // The peak is at y 0.16, and the sides spread by 1.1 per unit down to the eaves at 0.5,
        // where the roof reaches 0.374 to each side. The walls start at 0.48, just under it.
        const float roof = std::max(y - 0.5f, std::abs(x - 0.5f) - (y - 0.16f) * 1.1f);
        const float walls = Box(x, y, 0.5f, 0.66f, 0.24f, 0.18f, 0.02f);
        // Reaches down to 0.85, past the walls' lower edge at 0.84, so the doorway is open at the
        // bottom.
        const float door = Box(x, y, 0.5f, 0.74f, 0.07f, 0.11f);
        return std::max(Union({roof, walls}), -door);
    });
}

engine::Sprite IconArt::Pips() {
    // A strip of ten square cells, 240 × 24 pixels in all.
    constexpr int kPips = 10, kCell = 24;
    auto image = std::make_shared<engine::PixelImage>();
    image->width = kPips * kCell;
    image->height = kCell;
    image->rgba.assign(static_cast<std::size_t>(image->width) * kCell * 4, 0);
    const Shape pip = [](float x, float y) { return Box(x, y, 0.5f, 0.5f, 0.36f, 0.36f, 0.12f); };
    for (int py = 0; py < kCell; ++py) {
        for (int px = 0; px < image->width; ++px) {
            // Each cell is one pip in its own unit square.
            const float x = (static_cast<float>(px % kCell) + 0.5f) / kCell;
            const float y = (static_cast<float>(py) + 0.5f) / kCell;
            // Multiplying by the cell size turns the distance into pixels. A pixel centred on the
            // edge is half covered, one half a pixel or more inside is full, and one as far
            // outside is empty.
            const float coverage = std::clamp(0.5f - pip(x, y) * kCell, 0.0f, 1.0f);
            std::uint8_t* p = &image->rgba[(static_cast<std::size_t>(py) * image->width + px) * 4];
            // The colour is white even where nothing is drawn, so scaling the strip does not mix
            // dark pixels into the edges; the shape lies in the alpha alone.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(coverage * 255);
        }
    }
    image->version = 1;
    return engine::Sprite::Whole(image);
}

engine::Sprite IconArt::Coin() {
    return Draw({{[](float x, float y) { return Circle(x, y, 0.5f, 0.5f, 0.42f); },
                  Color(0.98f, 0.78f, 0.15f, 1)},
                 {[](float x, float y) { return Ring(x, y, 0.5f, 0.5f, 0.3f, 0.05f); },
                  Color(0.85f, 0.55f, 0.05f, 1)},
                 {[](float x, float y) { return Box(x, y, 0.5f, 0.5f, 0.05f, 0.16f, 0.02f); },
                  Color(0.85f, 0.55f, 0.05f, 1)}});
}

engine::Sprite IconArt::RowFrame() {
    // Each list row asks for this frame twice, so it is drawn once and kept.
    static const engine::Sprite frame = White([](float x, float y) {
        const float outer = Box(x, y, 0.5f, 0.5f, 0.48f, 0.48f, 0.12f);
        // Cutting the smaller box out leaves a border 0.05 wide and a clear middle, through which
        // the list's thumbnail can be seen.
        return std::max(outer, -Box(x, y, 0.5f, 0.5f, 0.43f, 0.43f, 0.08f));
    });
    return frame;
}

engine::Sprite IconArt::SaleBadge() {
    static const engine::Sprite badge = Draw(
        {{[](float x, float y) {
              const float angle = std::atan2(y - 0.5f, x - 0.5f);
              // The radius swings between 0.34 and 0.46 twelve times round, which gives the wavy
              // edge of a seal.
              return std::hypot(x - 0.5f, y - 0.5f) - 0.4f - 0.06f * std::cos(angle * 12);
          },
          Color(0.9f, 0.12f, 0.15f, 1)},
         {[](float x, float y) {
              return Union({Ring(x, y, 0.36f, 0.36f, 0.08f, 0.05f),
                            Ring(x, y, 0.64f, 0.64f, 0.08f, 0.05f),
                            Segment(x, y, 0.66f, 0.3f, 0.34f, 0.7f, 0.06f)});
          },
          Color(1, 1, 1, 1)}});
    return badge;
}

engine::Sprite IconArt::Avatar() {
    return Draw({{[](float x, float y) { return Circle(x, y, 0.5f, 0.5f, 0.48f); },
                  Color(0.3f, 0.34f, 0.48f, 1)},
                 {[](float x, float y) {
                      const float shoulders = std::max(Circle(x, y, 0.5f, 0.95f, 0.32f), y - 0.86f);
                      // Limits head and shoulders to the same circle as the ground, so the figure
                      // cannot spill over its edge if its measures change.
                      return std::max(Union({Circle(x, y, 0.5f, 0.38f, 0.16f), shoulders}),
                                      Circle(x, y, 0.5f, 0.5f, 0.48f));
                  },
                  Color(0.82f, 0.85f, 0.95f, 1)}});
}

engine::Sprite IconArt::Disc() {
    // Stops 0.01 short of the picture's border, which leaves some room for the smoothed edge. The
    // adverts stretch and tint this disc for the light, the ring and the hole.
    return White([](float x, float y) { return Circle(x, y, 0.5f, 0.5f, 0.49f); });
}

engine::Sprite IconArt::Panel() {
    return White([](float x, float y) { return Box(x, y, 0.5f, 0.5f, 0.49f, 0.49f, 0.2f); });
}

}  // namespace content
