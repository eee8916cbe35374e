#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/ui/MeshEffect.h"

namespace game {

/// A colour gradient over a text: EndColor at the bottom (or left) edge, StartColor at the top
/// (or right), replacing the glyphs' own colours.
class Gradient : public engine::MeshEffect {
public:
    enum class Type { Vertical = 0, Horizontal = 1 };

    Type GradientType = Type::Vertical;
    float Offset = 0;
    engine::Color StartColor{1, 1, 1, 1};
    engine::Color EndColor{0, 0, 0, 1};

    /// Sets EndColor and has the text rebuilt with it.
    void SetEndColor(const engine::Color& color);
    void ModifyMesh(std::vector<engine::Vertex2D>& vertices) override;
    /// Where a coordinate lies between the lowest and highest, less the offset, in 0..1; 0 when
    /// the text has no extent along the axis.
    static float Blend(float coordinate, float lowest, float highest, float offset);
};

}  // namespace game
