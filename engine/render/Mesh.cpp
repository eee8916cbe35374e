#include "engine/render/Mesh.h"

#include <algorithm>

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

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    indices.clear();
    MarkChanged();
}

}  // namespace engine
