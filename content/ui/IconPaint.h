#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/core/MathTypes.h"
#include "engine/ui/Sprite.h"

namespace engine {
struct PixelImage;
}  // namespace engine

// Drawing icons in code: shapes as signed distances, painted with soft edges.
namespace content::paint {

constexpr int kSize = 96;

/// A shape is a signed distance in the unit square (0..1, y down); negative is inside.
using Shape = std::function<float(float x, float y)>;

float Circle(float x, float y, float cx, float cy, float r);
float Box(float x, float y, float cx, float cy, float hw, float hh, float round = 0);
float Segment(float x, float y, float ax, float ay, float bx, float by, float width);
float Ring(float x, float y, float cx, float cy, float r, float width);
float Union(std::initializer_list<float> parts);
/// Paints a shape with soft edges (one pixel of coverage ramp) over what is there.
void Paint(engine::PixelImage& image, const Shape& shape, const engine::Color& color);
/// An icon of layers painted in order on a clear ground.
engine::Sprite Draw(std::initializer_list<std::pair<Shape, engine::Color>> layers);
/// One white shape.
engine::Sprite White(Shape shape);

}  // namespace content::paint
