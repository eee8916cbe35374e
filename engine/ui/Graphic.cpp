/*
 * Holds what graphics share: colour animation, the hit test against the world rectangle, the
 * tinted colour and the two-triangle rectangle for building meshes.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Graphic::SetAnimatedProperty(std::string_view name, const Vector4& v) {
    if (name != "color")
        return false;
    SetColor(Color(v.x, v.y, v.z, v.w));
    return true;
}

RectTransform& Graphic::rectTransform() {
    if (auto* rt = gameObject().GetComponent<RectTransform>())
        return *rt;
    return *gameObject().AddComponent<RectTransform>();
}

// Being const, it does not add a missing RectTransform as rectTransform does; without one nothing
// is hit.
bool Graphic::Raycast(Vector2 point) const {
    const auto* rt = gameObject().GetComponent<RectTransform>();
    return rt && rt->worldRect().Contains(point);
}

Color Graphic::drawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

void Graphic::AddQuad(std::vector<Vertex2D>& out, Vector2 min, Vector2 max, Vector2 uvMin,
                      Vector2 uvMax, const Color& c) {
    const Vertex2D a{min, uvMin, c};
    const Vertex2D b{{max.x, min.y}, {uvMax.x, uvMin.y}, c};
    const Vertex2D d{{min.x, max.y}, {uvMin.x, uvMax.y}, c};
    const Vertex2D e{max, uvMax, c};
    // Both triangles share the diagonal from a to e and run clockwise on screen, with y down.
    out.insert(out.end(), {a, b, e, a, e, d});
}

}  // namespace engine
