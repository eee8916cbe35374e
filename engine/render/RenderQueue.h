#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

class Mesh;
class Material;
struct MeshBounds;

/// Where a camera stands and looks, as renderers need it to build their draws.
struct CameraView {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 position{0};
    Vector3 forward{0, 0, 1};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    int cullingMask = ~0;
    /// True when the culling mask shows objects of this layer (0..31; others are never shown).
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1); }

    /// Turns on culling against this view's volume, for a world bent by `bend` (horizontal and
    /// vertical bend and bias, as the vertex shader applies them). Off until called.
    void PrepareCulling(const Vector4& bend);
    /// False only when a mesh's box at that placement lies wholly outside the view, wherever the
    /// bend moves its corners.
    bool MayShow(const MeshBounds& bounds, const Matrix4& model) const;
    /// The ground's heading and sideways axis the bend follows.
    Vector3 BendAhead() const;
    Vector3 BendRight() const;

    bool culling = false;
    Vector4 bend{0};
    Vector4 planes[6]{};  ///< of the view volume, pointing inwards
};

/// Indices first .. first + count of a mesh, three per triangle.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// One mesh drawn with one material at one placement.
struct DrawCall {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4 model{1.0f};
    float distance = 0;  ///< along the view direction, for sorting
    std::uint32_t materialRank = 0;  ///< order in which its material first came this frame
    std::uint32_t meshRank = 0;      ///< order in which its mesh first came this frame
    std::uint32_t sequence = 0;      ///< order in which it was queued
    float light = 1;                 ///< share of the directional light it receives
    /// Only these parts of the mesh's indices are drawn, when set (they outlive the draw).
    const IndexRange* ranges = nullptr;
    std::uint32_t rangeCount = 0;
    std::size_t triangleCount() const;
};

/// The draws of one camera: opaque ones first, then blended ones back to front. Its storage is
/// kept from frame to frame; fill one queue at a time (Clear, Add…, Sort, draw).
class RenderQueue {
public:
    /// Queues by the material's blend mode; empty meshes are skipped.
    void Add(const CameraView& view, const Mesh& mesh, const Material& material,
             const Matrix4& model, const std::vector<IndexRange>* ranges = nullptr);
    /// Opaque grouped by material and, inside a material, by mesh (repeated meshes side by side,
    /// to be drawn as instances), nearest group first and near to far inside one; blended
    /// farthest first.
    void Sort();
    /// The share of the directional light the draws added from now on receive (1 by default).
    void SetLight(float light) { light_ = light; }
    /// Empties the queue for the next camera, keeping its storage.
    void Clear();
    const std::vector<DrawCall>& opaque() const { return opaque_; }
    const std::vector<DrawCall>& blended() const { return blended_; }

private:
    std::vector<DrawCall> opaque_;
    std::vector<DrawCall> blended_;
    std::uint64_t stamp_ = NextStamp();  // marks the materials ranked by this filling
    std::uint32_t ranks_ = 0;
    std::uint32_t meshRanks_ = 0;
    std::uint32_t sequence_ = 0;
    float light_ = 1;
    static std::uint64_t NextStamp();
};

}  // namespace engine
