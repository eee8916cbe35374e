#include "engine/render/Mesh.h"

#include <algorithm>
#include <limits>

namespace engine {

Mesh::Mesh(const Mesh& other)
    : positions(other.positions),
      normals(other.normals),
      colors(other.colors),
      uvs(other.uvs),
      indices(other.indices) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other)
        return *this;
    positions = other.positions;
    normals = other.normals;
    colors = other.colors;
    uvs = other.uvs;
    indices = other.indices;
    MarkChanged();
    return *this;
}

void Mesh::CompleteAttributes() {
    const std::size_t n = positions.size();
    if (normals.size() != n)
        normals.resize(n, Vector3(0, 1, 0));
    if (colors.size() != n)
        colors.resize(n, Color(1, 1, 1, 1));
    if (uvs.size() != n)
        uvs.resize(n, Vector2(0));
    MarkChanged();
}

const MeshBounds& Mesh::bounds() const {
    if (boundsVersion_ == version_)
        return bounds_;
    boundsVersion_ = version_;
    bounds_ = positions.empty() ? MeshBounds{} : MeshBounds{positions[0], positions[0]};
    for (const Vector3& p : positions) {
        bounds_.min = glm::min(bounds_.min, p);
        bounds_.max = glm::max(bounds_.max, p);
    }
    return bounds_;
}

namespace {

// Whether no eye in the octant sees the front of the triangle: along every axis its winding's
// normal points away from the octant's side and the triangle lies on or past the plane of
// that axis, so each term of the facing test, and with them the test, is at most zero.
bool TurnedAwayFrom(int octant, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 n = glm::cross(b - a, c - a);
    if (n == Vector3(0))
        return false;
    for (int k = 0; k < 3; ++k) {
        if (n[k] == 0)
            continue;
        const float side = (octant >> k) & 1 ? 1.0f : -1.0f;
        if (n[k] * side >= 0 || a[k] * side > 0 || b[k] * side > 0 || c[k] * side > 0)
            return false;
    }
    return true;
}

// The mesh without the triangles turned away from the side, its unused corners left out;
// null when no triangle is.
std::shared_ptr<Mesh> WithoutTurnedAway(const Mesh& mesh, int octant) {
    constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
    const std::size_t n = mesh.positions.size();
    std::vector<std::uint32_t> kept;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1],
                            i2 = mesh.indices[t + 2];
        if (i0 < n && i1 < n && i2 < n &&
            TurnedAwayFrom(octant, mesh.positions[i0], mesh.positions[i1], mesh.positions[i2]))
            continue;
        kept.insert(kept.end(), {i0, i1, i2});
    }
    if (kept.size() == mesh.indices.size() - mesh.indices.size() % 3)
        return nullptr;
    auto view = std::make_shared<Mesh>();
    std::vector<std::uint32_t> remap(n, kUnused);
    for (std::uint32_t& i : kept) {
        if (i >= n)
            continue;  // the device drops such triangles; keep them as they were
        if (remap[i] == kUnused) {
            remap[i] = static_cast<std::uint32_t>(view->positions.size());
            view->positions.push_back(mesh.positions[i]);
            if (i < mesh.normals.size())
                view->normals.push_back(mesh.normals[i]);
            if (i < mesh.colors.size())
                view->colors.push_back(mesh.colors[i]);
            if (i < mesh.uvs.size())
                view->uvs.push_back(mesh.uvs[i]);
        }
        i = remap[i];
    }
    view->indices = std::move(kept);
    view->CompleteAttributes();
    return view;
}

}  // namespace

const Mesh& Mesh::SeenFrom(int octant) const {
    octant &= 7;
    if (sidesVersion_ != version_) {
        sidesVersion_ = version_;
        seenBuilt_ = 0;
    }
    if (!((seenBuilt_ >> octant) & 1)) {
        seenBuilt_ |= static_cast<std::uint8_t>(1 << octant);
        seenFrom_[octant] = WithoutTurnedAway(*this, octant);
    }
    const Mesh* view = seenFrom_[octant].get();
    return view ? *view : *this;
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    indices.clear();
    MarkChanged();
}

}  // namespace engine
