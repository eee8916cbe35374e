#pragma once

#include <optional>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Mesh.h"

namespace engine {

/// One piece of a merged mesh: a mesh, where it goes, and optionally one colour for all of it.
struct MeshPart {
    const Mesh* mesh = nullptr;
    Matrix4 transform{1.0f};
    std::optional<Color> tint;
};

/// Low-poly shapes for authored content. Every face has its own vertices and normal, so lighting
/// shades them flat (the triangles of a lathe's flat end share theirs: one face, one normal);
/// colours are per vertex. Shapes are centred on their bounding box.
class Meshes {
public:
    /// A box of the given size.
    static Mesh Box(const Vector3& size, const Color& color);
    /// A ramp: full width, rising from the bottom at -z to full height at +z.
    static Mesh Wedge(const Vector3& size, const Color& color);
    /// An upright prism with `segments` sides (at least 3), capped at both ends.
    static Mesh Cylinder(float radius, float height, int segments, const Color& color);
    /// A faceted ball of `rings` bands (at least 2) and `segments` sides (at least 3).
    static Mesh Sphere(float radius, int rings, int segments, const Color& color);
    /// A flat rectangle in the xz plane facing up, split into cells.
    static Mesh Plane(float width, float depth, const Color& color, int cellsX = 1, int cellsZ = 1);
    /// Turns a profile of (radius, height) points, bottom to top, around the y axis; a point of
    /// radius 0 closes the shape there. Not centred: the profile's heights stand as given.
    static Mesh Lathe(const std::vector<Vector2>& profile, int segments, const Color& color);
    /// One mesh of all parts, each moved by its transform (normals follow).
    static Mesh Merge(const std::vector<MeshPart>& parts);
    /// Adds a flat convex polygon, corners counter-clockwise seen from the front.
    static void AddFace(Mesh& mesh, const std::vector<Vector3>& corners, const Color& color);
};

}  // namespace engine
