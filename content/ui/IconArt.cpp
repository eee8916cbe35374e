#include "content/ui/IconArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/MathTypes.h"

namespace content {

namespace {

using engine::Color;

constexpr int kSize = 96;

// Shapes are signed distances in the unit square (0..1, y down); negative is inside.
using Shape = std::function<float(float x, float y)>;

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

float Box(float x, float y, float cx, float cy, float hw, float hh, float round = 0) {
    const float dx = std::abs(x - cx) - hw + round;
    const float dy = std::abs(y - cy) - hh + round;
    const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    return outside + std::min(std::max(dx, dy), 0.0f) - round;
}

float Segment(float x, float y, float ax, float ay, float bx, float by, float width) {
    const float px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
    const float t = std::clamp((px * vx + py * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::hypot(px - vx * t, py - vy * t) - width / 2;
}

float Ring(float x, float y, float cx, float cy, float r, float width) {
    return std::abs(Circle(x, y, cx, cy, r)) - width / 2;
}

float Union(std::initializer_list<float> parts) {
    return std::min(parts);
}

// Paints a shape with soft edges (one pixel of coverage ramp) over what is there.
void Paint(engine::PixelImage& image, const Shape& shape, const Color& color) {
    const float pixel = 1.0f / static_cast<float>(image.width);
    for (int py = 0; py < image.height; ++py) {
        for (int px = 0; px < image.width; ++px) {
            const float x = (static_cast<float>(px) + 0.5f) * pixel;
            const float y = (static_cast<float>(py) + 0.5f) * pixel;
            const float coverage = std::clamp(0.5f - shape(x, y) / pixel, 0.0f, 1.0f);
            if (coverage <= 0)
                continue;
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
            const float a = coverage * color.a;
            const float keep = 1 - a;
            p[0] = static_cast<std::uint8_t>(color.r * 255 * a + p[0] * keep);
            p[1] = static_cast<std::uint8_t>(color.g * 255 * a + p[1] * keep);
            p[2] = static_cast<std::uint8_t>(color.b * 255 * a + p[2] * keep);
            p[3] = static_cast<std::uint8_t>(std::min(255.0f, a * 255 + p[3] * keep));
        }
    }
}

engine::Sprite Draw(std::initializer_list<std::pair<Shape, Color>> layers) {
    auto image = std::make_shared<engine::PixelImage>();
    image->width = image->height = kSize;
    image->rgba.assign(static_cast<std::size_t>(kSize) * kSize * 4, 0);
    for (const auto& [shape, color] : layers)
        Paint(*image, shape, color);
    image->version = 1;
    return engine::Sprite::Whole(image);
}

engine::Sprite White(Shape shape) {
    return Draw({{std::move(shape), Color(1, 1, 1, 1)}});
}

}  // namespace

engine::Sprite IconArt::Pause() {
    return White([](float x, float y) {
        return Union({Box(x, y, 0.36f, 0.5f, 0.08f, 0.26f, 0.03f),
                      Box(x, y, 0.64f, 0.5f, 0.08f, 0.26f, 0.03f)});
    });
}

engine::Sprite IconArt::Gear() {
    return White([](float x, float y) {
        const float angle = std::atan2(y - 0.5f, x - 0.5f);
        const float teeth = std::cos(angle * 8) > 0.3f ? 0.36f : 0.29f;
        const float body = std::hypot(x - 0.5f, y - 0.5f) - teeth;
        return std::max(body, -Circle(x, y, 0.5f, 0.5f, 0.12f));
    });
}

engine::Sprite IconArt::Trophy() {
    return White([](float x, float y) {
        const float cup = std::max(Circle(x, y, 0.5f, 0.3f, 0.25f), y - 0.48f);
        return Union({cup, Box(x, y, 0.5f, 0.28f, 0.25f, 0.08f),
                      Ring(x, y, 0.25f, 0.36f, 0.09f, 0.05f),
                      Ring(x, y, 0.75f, 0.36f, 0.09f, 0.05f), Box(x, y, 0.5f, 0.62f, 0.05f, 0.1f),
                      Box(x, y, 0.5f, 0.77f, 0.18f, 0.05f, 0.02f)});
    });
}

engine::Sprite IconArt::Hero() {
    return White([](float x, float y) {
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
        const float lines =
            Union({Ring(x, y, 0.5f, 0.5f, 0.34f, 0.06f), std::abs(x - 0.5f) - 0.03f,
                   std::abs(y - 0.5f) - 0.03f,
                   std::abs(std::hypot((x - 0.5f) * 2.2f, y - 0.5f) - 0.34f) - 0.03f});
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
        const float angle = std::atan2(x - 0.5f, 0.52f - y);
        const float spike = 0.5f + 0.5f * std::cos(angle * 5);
        const float radius = 0.17f + 0.2f * spike * spike;
        return std::hypot(x - 0.5f, y - 0.52f) - radius;
    });
}

engine::Sprite IconArt::Video() {
    return White([](float x, float y) {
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
    const int turns = ((quarterTurns % 4) + 4) % 4;
    return White([turns](float x, float y) {
        // Sample the left-pointing arrow at the point turned back by the same amount (y down).
        for (int i = 0; i < turns; ++i) {
            const float u = 1 - y, v = x;
            x = u;
            y = v;
        }
        const float head = std::max({x - 0.5f, std::abs(y - 0.5f) - (x - 0.14f) * 0.9f});
        return Union({head, Box(x, y, 0.64f, 0.5f, 0.22f, 0.09f, 0.03f)});
    });
}

engine::Sprite IconArt::HeadStart() {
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

engine::Sprite IconArt::Coin() {
    return Draw({{[](float x, float y) { return Circle(x, y, 0.5f, 0.5f, 0.42f); },
                  Color(0.98f, 0.78f, 0.15f, 1)},
                 {[](float x, float y) { return Ring(x, y, 0.5f, 0.5f, 0.3f, 0.05f); },
                  Color(0.85f, 0.55f, 0.05f, 1)},
                 {[](float x, float y) { return Box(x, y, 0.5f, 0.5f, 0.05f, 0.16f, 0.02f); },
                  Color(0.85f, 0.55f, 0.05f, 1)}});
}

engine::Sprite IconArt::RowFrame() {
    static const engine::Sprite frame = White([](float x, float y) {
        const float outer = Box(x, y, 0.5f, 0.5f, 0.48f, 0.48f, 0.12f);
        return std::max(outer, -Box(x, y, 0.5f, 0.5f, 0.43f, 0.43f, 0.08f));
    });
    return frame;
}

engine::Sprite IconArt::SaleBadge() {
    static const engine::Sprite badge = Draw(
        {{[](float x, float y) {
              const float angle = std::atan2(y - 0.5f, x - 0.5f);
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
                      return std::max(Union({Circle(x, y, 0.5f, 0.38f, 0.16f), shoulders}),
                                      Circle(x, y, 0.5f, 0.5f, 0.48f));
                  },
                  Color(0.82f, 0.85f, 0.95f, 1)}});
}

engine::Sprite IconArt::Disc() {
    return White([](float x, float y) { return Circle(x, y, 0.5f, 0.5f, 0.49f); });
}

engine::Sprite IconArt::Panel() {
    return White([](float x, float y) { return Box(x, y, 0.5f, 0.5f, 0.49f, 0.49f, 0.2f); });
}

}  // namespace content
