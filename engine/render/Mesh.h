#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/QueueMark.h"

namespace engine {

/// Something a graphics device keeps for a CPU object (vertex buffers, a texture).
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

/// Axis-aligned box of a mesh in its own coordinates.
struct MeshBounds {
    Vector3 min{0};
    Vector3 max{0};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
};

/// Indexed triangles with per-vertex position, normal, colour and texture coordinate.
class Mesh {
public:
    Mesh() = default;
    /// Copies the arrays; the copy gets its own device buffers.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;  ///< three per triangle

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    /// Fills missing normals, colours (white) and UVs (0) so every array matches positions.
    void CompleteAttributes();
    /// Box around every position (zero box when empty); kept until the next MarkChanged.
    const MeshBounds& bounds() const;
    /// Call after changing the arrays so the device uploads them again.
    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }
    void Clear();

    /// This mesh as an eye in one octant of its own axes can see it with back faces culled:
    /// without the faces turned away from every point of the octant (a coin's far end and the
    /// sides behind it), nor the corners only they use. Itself when there are none; built on
    /// first use and again after MarkChanged.
    const Mesh& SeenFrom(int octant) const;
    /// The octant of a point in the mesh's own coordinates: bit 0 for x >= 0, 1 for y, 2 for z.
    static int Octant(const Vector3& local) {
        return (local.x >= 0 ? 1 : 0) | (local.y >= 0 ? 2 : 0) | (local.z >= 0 ? 4 : 0);
    }

    /// The device's copy; owned here so it goes away with the mesh.
    mutable std::unique_ptr<GpuResource> gpu;
    mutable std::uint64_t gpuVersion = 0;

private:
    friend class RenderQueue;
    mutable QueueMark queueMark_;  // where the queue being filled ranked it
    std::uint64_t version_ = 1;
    mutable std::uint64_t boundsVersion_ = 0;
    mutable MeshBounds bounds_;
    mutable std::uint64_t sidesVersion_ = 0;
    mutable std::shared_ptr<Mesh> seenFrom_[8];  // by octant; null: the whole mesh
    mutable std::uint8_t seenBuilt_ = 0;         // octants whose view is built
};

}  // namespace engine
