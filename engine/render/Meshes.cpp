#include "engine/render/Meshes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

Vector3 Ring(float radius, float y, int i, int segments) {
    // The last corner closes on the first one exactly, so the faces of a seam share it.
    const float a = kTwoPi * static_cast<float>(i % segments) / static_cast<float>(segments);
    return {radius * std::sin(a), y, radius * std::cos(a)};
}

// Planar UVs on the face's own axes, so a texture lies flat on each side.
Vector2 FaceUv(const Vector3& p, const Vector3& n, const Vector3& origin) {
    const Vector3 a =
        std::abs(n.y) > 0.9f ? Vector3(1, 0, 0) : glm::normalize(glm::cross(Vector3(0, 1, 0), n));
    const Vector3 b = glm::cross(n, a);
    const Vector3 d = p - origin;
    return {glm::dot(d, a), glm::dot(d, b)};
}

// A flat end of a lathe: one face of one normal, a fan from its first corner over its ring.
// It covers the same pixels as a fan around a centre with two triangles fewer, and every
// triangle costs the rasterizer's setup whether it is seen or turned away.
// `centreFirst`: the centre is the profile's first point of the two (the bottom end).
void AddDisc(Mesh& m, float radius, float y, int segments, bool centreFirst, const Color& color) {
    const Vector3 centre(0, y, 0);
    const Vector3 a = Ring(radius, y, 0, segments), b = Ring(radius, y, 1, segments);
    const Vector3 normal = glm::normalize(centreFirst ? glm::cross(b - centre, a - centre)
                                                      : glm::cross(b - a, centre - a));
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (int i = 0; i < segments; ++i) {
        const Vector3 p = Ring(radius, y, i, segments);
        m.positions.push_back(p);
        m.normals.push_back(normal);
        m.colors.push_back(color);
        m.uvs.push_back(FaceUv(p, normal, centre));
    }
    for (std::uint32_t i = 1; i + 1 < static_cast<std::uint32_t>(segments); ++i) {
        if (centreFirst)
            m.indices.insert(m.indices.end(), {base, base + i + 1, base + i});
        else
            m.indices.insert(m.indices.end(), {base + i, base + i + 1, base});
    }
}

}  // namespace

void Meshes::AddFace(Mesh& mesh, const std::vector<Vector3>& corners, const Color& color) {
    if (corners.size() < 3)
        return;
    Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // A degenerate first corner pair: look for any two edges that span the face.
    for (std::size_t i = 2; glm::dot(normal, normal) < 1e-12f && i + 1 < corners.size(); ++i) {
        normal = glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    }
    if (glm::dot(normal, normal) < 1e-12f)
        return;
    normal = glm::normalize(normal);
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vector3& c : corners) {
        mesh.positions.push_back(c);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
        mesh.uvs.push_back(FaceUv(c, normal, corners[0]));
    }
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    }
}

Mesh Meshes::Box(const Vector3& size, const Color& color) {
    const Vector3 h = size * 0.5f;
    auto p = [&](float x, float y, float z) { return Vector3(x * h.x, y * h.y, z * h.z); };
    Mesh m;
    AddFace(m, {p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1)}, color);      // +z
    AddFace(m, {p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1)}, color);  // -z
    AddFace(m, {p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1)}, color);      // +x
    AddFace(m, {p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1)}, color);  // -x
    AddFace(m, {p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1)}, color);      // +y
    AddFace(m, {p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1)}, color);  // -y
    return m;
}

Mesh Meshes::Wedge(const Vector3& size, const Color& color) {
    const Vector3 h = size * 0.5f;
    const Vector3 bl(-h.x, -h.y, -h.z), br(h.x, -h.y, -h.z);  // low edge
    const Vector3 fl(-h.x, -h.y, h.z), fr(h.x, -h.y, h.z);    // bottom of the high end
    const Vector3 tl(-h.x, h.y, h.z), tr(h.x, h.y, h.z);      // top of the high end
    Mesh m;
    AddFace(m, {bl, tl, tr, br}, color);  // slope
    AddFace(m, {fl, fr, tr, tl}, color);  // high end
    AddFace(m, {bl, br, fr, fl}, color);  // bottom
    AddFace(m, {br, tr, fr}, color);      // right side
    AddFace(m, {bl, fl, tl}, color);      // left side
    return m;
}

Mesh Meshes::Cylinder(float radius, float height, int segments, const Color& color) {
    const float h = height * 0.5f;
    return Lathe({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, segments, color);
}

Mesh Meshes::Sphere(float radius, int rings, int segments, const Color& color) {
    rings = std::max(rings, 2);
    std::vector<Vector2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float a = 3.14159265359f * static_cast<float>(i) / static_cast<float>(rings);
        profile.emplace_back(i == 0 || i == rings ? 0.0f : radius * std::sin(a),
                             -radius * std::cos(a));
    }
    return Lathe(profile, segments, color);
}

Mesh Meshes::Plane(float width, float depth, const Color& color, int cellsX, int cellsZ) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    Mesh m;
    const float cw = width / static_cast<float>(cellsX), cd = depth / static_cast<float>(cellsZ);
    for (int z = 0; z < cellsZ; ++z) {
        for (int x = 0; x < cellsX; ++x) {
            const float x0 = -width * 0.5f + static_cast<float>(x) * cw;
            const float z0 = -depth * 0.5f + static_cast<float>(z) * cd;
            AddFace(m, {{x0, 0, z0 + cd}, {x0 + cw, 0, z0 + cd}, {x0 + cw, 0, z0}, {x0, 0, z0}},
                    color);
        }
    }
    return m;
}

Mesh Meshes::Lathe(const std::vector<Vector2>& profile, int segments, const Color& color) {
    segments = std::max(segments, 3);
    Mesh m;
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const Vector2 a = profile[k], b = profile[k + 1];
        if (a.y == b.y && (a.x > 0) != (b.x > 0)) {
            AddDisc(m, std::max(a.x, b.x), a.y, segments, a.x <= 0, color);
            continue;
        }
        for (int i = 0; i < segments; ++i) {
            const Vector3 a0 = Ring(a.x, a.y, i, segments), a1 = Ring(a.x, a.y, i + 1, segments);
            const Vector3 b0 = Ring(b.x, b.y, i, segments), b1 = Ring(b.x, b.y, i + 1, segments);
            // Corners at radius 0 collapse; AddFace drops the repeated one via the fan.
            std::vector<Vector3> face;
            if (a.x > 0)
                face.insert(face.end(), {a0, a1});
            else
                face.push_back(a0);
            if (b.x > 0)
                face.insert(face.end(), {b1, b0});
            else
                face.push_back(b0);
            AddFace(m, face, color);
        }
    }
    return m;
}

Mesh Meshes::Merge(const std::vector<MeshPart>& parts) {
    Mesh out;
    for (const MeshPart& part : parts) {
        if (!part.mesh)
            continue;
        const Mesh& src = *part.mesh;
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(part.transform));
        const auto base = static_cast<std::uint32_t>(out.positions.size());
        for (std::size_t i = 0; i < src.positions.size(); ++i) {
            out.positions.push_back(Vector3(part.transform * Vector4(src.positions[i], 1)));
            const Vector3 n = i < src.normals.size() ? src.normals[i] : Vector3(0, 1, 0);
            out.normals.push_back(glm::normalize(normalMatrix * n));
            out.colors.push_back(part.tint               ? *part.tint
                                 : i < src.colors.size() ? src.colors[i]
                                                         : Color());
            out.uvs.push_back(i < src.uvs.size() ? src.uvs[i] : Vector2(0));
        }
        // A mirroring transform flips the winding; swap two corners to keep fronts outward.
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0;
        for (std::size_t t = 0; t + 2 < src.indices.size(); t += 3) {
            const std::uint32_t i0 = base + src.indices[t], i1 = base + src.indices[t + 1],
                                i2 = base + src.indices[t + 2];
            if (mirrored)
                out.indices.insert(out.indices.end(), {i0, i2, i1});
            else
                out.indices.insert(out.indices.end(), {i0, i1, i2});
        }
    }
    return out;
}

}  // namespace engine
