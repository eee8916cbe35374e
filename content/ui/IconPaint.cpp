/*
 * Turns signed-distance functions into icon sprites. Draw makes a transparent square image, and
 * Paint blends the layers onto it in list order, so a later layer covers an earlier one. Shapes
 * are measured in the unit square and sampled at pixel centres, which keeps them independent of
 * kSize.
 */
#include "content/ui/IconPaint.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace content::paint {

using engine::Color;

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// The half extents include the rounding: the core shrinks by round, then the distance grows by it.
// With hw 0.3 and round 0.06 the core reaches 0.24 and the edge still lies at 0.3. Keep round no
// larger than the smaller half extent.
float Box(float x, float y, float cx, float cy, float hw, float hh, float round) {
    const float dx = std::abs(x - cx) - hw + round;
    const float dy = std::abs(y - cy) - hh + round;
    const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    return outside + std::min(std::max(dx, dy), 0.0f) - round;
}

// Clamping t to the two ends gives round caps. The ends must differ, since the squared length is
// the divisor.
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
            // An edge through the pixel's centre gives 0.5; half a pixel further in gives 1.
            const float coverage = std::clamp(0.5f - shape(x, y) / pixel, 0.0f, 1.0f);
            if (coverage <= 0)
                continue;
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
            const float a = coverage * color.a;
            const float keep = 1 - a;
            // Colour is weighted by alpha, so half-covered white on clear ground stores 127 in all
            // four channels.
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


}  // namespace content::paint
