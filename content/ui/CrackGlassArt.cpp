/*
 * Paints a cracked pane into a transparent pixel buffer and wraps it as a sprite. Jagged rays are
 * walked outwards from one impact point first, and their corners are stored so that the rings can
 * join neighbouring rays afterwards; short white strokes finish the centre. Crack draws each break
 * as two calls of Line, which does the blending. All the randomness comes from one seeded
 * generator, so the order of the draws from it is part of the picture.
 */
#include "content/ui/CrackGlassArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/DrawList2D.h"

namespace content {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 400;
constexpr float kPi = 3.14159265f;

struct Point {
    float x, y;
};

// Blends a line of a given width and colour over the picture, touching only its bounding box.
void Line(engine::PixelImage& image, Point a, Point b, float width, const float rgba[4]) {
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - width - 1)));
    const int x1 = std::min(image.width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + width + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - width - 1)));
    const int y1 = std::min(image.height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + width + 1)));
    const float vx = b.x - a.x, vy = b.y - a.y;
    // The floor keeps the division below defined when both ends coincide; such a line becomes a
    // dot.
    const float length2 = std::max(vx * vx + vy * vy, 1e-6f);
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            const float qx = static_cast<float>(px) + 0.5f - a.x;
            const float qy = static_cast<float>(py) + 0.5f - a.y;
            // Clamping the projection to the segment measures distance to the nearer end beyond
            // it, which gives round caps.
            const float t = std::clamp((qx * vx + qy * vy) / length2, 0.0f, 1.0f);
            const float d = std::hypot(qx - vx * t, qy - vy * t) - width / 2;
            // The distance d is negative inside the stroke, so the edge fades over one pixel: d =
            // -0.5 gives full coverage, 0 gives half and 0.5 gives none.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f) * rgba[3];
            if (coverage <= 0)
                continue;
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
            const float keep = 1 - coverage;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(rgba[c] * 255 * coverage + p[c] * keep);
            p[3] = static_cast<std::uint8_t>(std::min(255.0f, coverage * 255 + p[3] * keep));
        }
    }
}

// A crack: a light edge with a faint dark shadow beside it, as broken glass catches the light.
void Crack(engine::PixelImage& image, Point a, Point b, float width) {
    static const float kShadow[4] = {0.05f, 0.07f, 0.1f, 0.45f};
    static const float kEdge[4] = {0.93f, 0.97f, 1.0f, 0.9f};
    // The shadow goes first, so that the light edge covers it where they overlap.
    Line(image, {a.x + 1.2f, a.y + 1.2f}, {b.x + 1.2f, b.y + 1.2f}, width + 0.8f, kShadow);
    Line(image, a, b, width, kEdge);
}

}  // namespace

engine::Sprite CrackGlassArt() {
    auto image = std::make_shared<engine::PixelImage>();
    image->width = kWidth;
    image->height = kHeight;
    image->rgba.assign(static_cast<std::size_t>(kWidth) * kHeight * 4, 0);

    // Adding, removing or reordering a draw changes everything drawn after it.
    std::mt19937 random(20261223u);  // one fixed pane
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const Point impact{kWidth * 0.6f, kHeight * 0.36f};
    const int rays = 13;
    const int steps = 9;
    // Each ray wanders out from the impact in jagged steps; its corners are kept for the rings.
    std::vector<std::vector<Point>> corners(rays);
    for (int r = 0; r < rays; ++r) {
        // Jitter stays below 0.6 of a ray's sector, so starting directions keep their order and
        // lie at least 0.4 of a sector, about 11 degrees, apart.
        float angle = (static_cast<float>(r) + unit(random) * 0.6f) * 2 * kPi / rays;
        Point at = impact;
        corners[r].push_back(at);
        for (int s = 0; s < steps; ++s) {
            angle += (unit(random) - 0.5f) * 0.5f;
            // Steps lengthen outwards, from 16-38 pixels for the first to 48-70 for the ninth. A
            // ray may leave the picture, since Line clips to it.
            const float step = 16 + unit(random) * 22 + static_cast<float>(s) * 4;
            const Point next{at.x + std::cos(angle) * step, at.y + std::sin(angle) * step};
            // The width tapers from 2.6 to 0.84 at the last step; the 0.8 floor matters only if
            // steps are added.
            Crack(*image, at, next, std::max(0.8f, 2.6f - static_cast<float>(s) * 0.22f));
            at = next;
            corners[r].push_back(at);
        }
    }
    // Rings near the impact join neighbouring rays, with a gap here and there.
    for (int ring = 1; ring <= 3; ++ring) {
        for (int r = 0; r < rays; ++r) {
            if (unit(random) < 0.25f)
                continue;
            // Corner 0 is the impact itself, shared by all rays, so the rings use corners 1 to 3.
            const Point a = corners[r][static_cast<std::size_t>(ring)];
            // The modulo closes the ring by joining the last ray to the first.
            const Point b = corners[(r + 1) % rays][static_cast<std::size_t>(ring)];
            Crack(*image, a, b, 1.1f);
        }
    }
    // The shattered spot itself.
    static const float kBlow[4] = {1, 1, 1, 0.35f};
    // The translucent strokes share one end, so they build up to nearly solid white there and stay
    // faint at their tips.
    for (int i = 0; i < 10; ++i) {
        const float angle = unit(random) * 2 * kPi;
        const float length = 4 + unit(random) * 8;
        Line(*image, impact,
             {impact.x + std::cos(angle) * length, impact.y + std::sin(angle) * length}, 2.5f,
             kBlow);
    }
    image->version = 1;
    return engine::Sprite::Whole(image);
}

}  // namespace content
