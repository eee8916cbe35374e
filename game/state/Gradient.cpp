#include "game/state/Gradient.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

float Gradient::Blend(float coordinate, float lowest, float highest, float offset) {
    const float extent = highest - lowest;
    // One flat row of vertices (or none) has no extent: a division would colour it NaN.
    if (!(extent > 0))
        return 0;
    return std::clamp((coordinate - lowest) / extent - offset, 0.0f, 1.0f);
}

void Gradient::SetEndColor(const engine::Color& color) {
    EndColor = color;
    if (auto* graphic = gameObject().GetComponent<engine::Graphic>())
        graphic->SetMeshDirty();
}

void Gradient::ModifyMesh(std::vector<engine::Vertex2D>& vertices) {
    if (vertices.empty())
        return;
    // Window pixels grow downwards: the bottom edge is the largest y, so y is read upwards.
    const bool vertical = GradientType == Type::Vertical;
    auto along = [vertical](const engine::Vertex2D& v) {
        return vertical ? -v.position.y : v.position.x;
    };
    const auto [low, high] = std::minmax_element(
        vertices.begin(), vertices.end(),
        [&](const engine::Vertex2D& a, const engine::Vertex2D& b) { return along(a) < along(b); });
    const float lowest = along(*low);
    const float highest = along(*high);
    for (engine::Vertex2D& v : vertices)
        v.color = engine::Color::Lerp(EndColor, StartColor, Blend(along(v), lowest, highest, Offset));
}

}  // namespace game
