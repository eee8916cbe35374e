/*
 * Builds the triangles of a picture or plain rectangle, whole or partly filled. PopulateMesh
 * records the public settings, has DrawArea choose the texture and the rectangle in pixels and
 * uvs, then adds one quad or passes that area to the linear or radial fill. The settings are plain
 * fields without setters, so MeshOutdated compares them with the recorded ones to ask for a
 * rebuild.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/GlyphAtlas.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return a + (b - a) * t;
}

// Where a ray from the centre at `angle` (radians, y up) leaves a box of half extents `half`.
Vector2 OnBorder(float angle, Vector2 half) {
    const Vector2 d(std::cos(angle), std::sin(angle));
    // At least one component of a unit vector is large enough to replace this start value; the
    // tests avoid dividing by nearly zero. Angle 0 with half (50, 20) gives (50, 0).
    float t = 1e30f;
    if (std::abs(d.x) > 1e-6f)
        t = std::min(t, half.x / std::abs(d.x));
    if (std::abs(d.y) > 1e-6f)
        t = std::min(t, half.y / std::abs(d.y));
    return d * t;
}

float Wrap360(float radians) {
    const float full = 2 * kPi;
    // fmod keeps the sign of its input, so -pi/2 needs a full turn added to become 3pi/2.
    float r = std::fmod(radians, full);
    return r < 0 ? r + full : r;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    // clamp would let NaN through, and NaN differs from itself, so each call would mark the mesh
    // dirty. Infinity gives 0 as well.
    const float clamped = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (clamped != fillAmount_)
        fillAmount_ = clamped, SetMeshDirty();
}

bool Image::MeshOutdated() {
    return look() != built_;
}

Image::Area Image::DrawArea(GlyphAtlas& atlas, GraphicMesh& mesh) {
    const UiRect& r = rectTransform().unscaledRect();
    Area a{{r.x, r.y}, {r.x + r.width, r.y + r.height}, {0, 0}, {1, 1}};
    if (!sprite_) {
        mesh.image = &atlas.image();
        // Both uv corners are the same white texel, so the points between them sample it too and
        // only the colour shows.
        a.uvMin = a.uvMax = atlas.whiteTexel();
        return a;
    }
    mesh.image = sprite_.texture.get();
    const Vector4 px = sprite_.pixelRect();
    const Vector2 texSize(sprite_.texture->width, sprite_.texture->height);
    a.uvMin = Vector2(px.x, px.y) / texSize;
    a.uvMax = Vector2(px.x + px.z, px.y + px.w) / texSize;
    if (preserveAspect && px.z > 0 && px.w > 0 && r.width > 0 && r.height > 0) {
        const float aspect = px.z / px.w;
        Vector2 size(r.width, r.height);
        // A square sprite in a 200 by 100 rectangle: 2 > 1, so the width becomes 100 and 50 pixels
        // stay free on each side.
        if (size.x / size.y > aspect) {
            size.x = size.y * aspect;
        } else {
            size.y = size.x / aspect;
        }
        const Vector2 center = (a.min + a.max) * 0.5f;
        a.min = center - size * 0.5f;
        a.max = center + size * 0.5f;
    }
    return a;
}

void Image::PopulateMesh(GraphicMesh& mesh, GlyphAtlas& atlas) {
    built_ = look();
    const Area a = DrawArea(atlas, mesh);
    const Color c = drawColor();
    if (type == Type::Simple || fillAmount_ >= 1) {
        AddQuad(mesh.vertices, a.min, a.max, a.uvMin, a.uvMax, c);
    } else if (fillAmount_ > 0) {
        if (fillMethod == FillMethod::Radial360) {
            AddRadialFill(mesh.vertices, a, c);
        } else {
            AddLinearFill(mesh.vertices, a, c);
        }
    }
}

void Image::AddLinearFill(std::vector<Vertex2D>& out, const Area& a, const Color& c) const {
    Vector2 t0(0, 0), t1(1, 1);  // fraction of the area kept, y down
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == Right) {
            t0.x = 1 - fillAmount_;
        } else {
            t1.x = fillAmount_;
        }
    } else if (fillOrigin == Top) {
        t1.y = fillAmount_;
    } else {
        // Y runs down, so filling from the bottom moves the upper edge: 0.25 keeps 0.75 to 1. The
        // uvs are cut by the same fractions, so the picture is uncovered, not squeezed.
        t0.y = 1 - fillAmount_;
    }
    const Vector2 size = a.max - a.min, uvSize = a.uvMax - a.uvMin;
    AddQuad(out, a.min + size * t0, a.min + size * t1, a.uvMin + uvSize * t0, a.uvMin + uvSize * t1,
            c);
}

void Image::AddRadialFill(std::vector<Vertex2D>& out, const Area& a, const Color& c) const {
    const Vector2 center = (a.min + a.max) * 0.5f;
    const Vector2 half = (a.max - a.min) * 0.5f;
    if (half.x <= 0 || half.y <= 0)
        return;
    // Angles in a y-up frame; origin bottom, right, top, left.
    static constexpr float kOriginAngle[] = {-kPi / 2, 0, kPi / 2, kPi};
    const float start = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
    const float sweep = fillAmount_ * 2 * kPi;
    const float dir = fillClockwise ? -1.0f : 1.0f;

    std::vector<std::pair<float, Vector2>> border;  // (offset along the sweep, point)
    border.push_back({0, OnBorder(start, half)});
    for (Vector2 corner : {Vector2(half.x, half.y), Vector2(-half.x, half.y),
                           Vector2(-half.x, -half.y), Vector2(half.x, -half.y)}) {
        // Distance from the start along the fill direction. Clockwise from the bottom at 0.25 on a
        // square, only the lower left corner, at pi/4, lies within the sweep of pi/2, so two
        // triangles result.
        const float offset = Wrap360(dir * (std::atan2(corner.y, corner.x) - start));
        if (offset > 0 && offset < sweep)
            border.push_back({offset, corner});
    }
    border.push_back({sweep, OnBorder(start + dir * sweep, half)});
    // The corners were added in a fixed order, but the fan needs neighbours along the border.
    std::sort(border.begin(), border.end(),
              [](const auto& l, const auto& r) { return l.first < r.first; });

    const Vector2 size = a.max - a.min;
    auto vertex = [&](Vector2 local) {
        const Vector2 p(center.x + local.x, center.y - local.y);
        const Vector2 t = (p - a.min) / size;
        return Vertex2D{p, Lerp2(a.uvMin, a.uvMax, t), c};
    };
    const Vertex2D hub = vertex({0, 0});
    for (std::size_t i = 0; i + 1 < border.size(); ++i) {
        out.insert(out.end(), {hub, vertex(border[i].second), vertex(border[i + 1].second)});
    }
}

}  // namespace engine
