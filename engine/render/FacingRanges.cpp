#include "engine/render/FacingRanges.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Directions closer than a step of this many parts of one share a group; the facing test
// then allows for the difference with a margin of kSlack times the distance.
constexpr float kSteps = 1024;
constexpr float kSlack = 4 / kSteps;
// Directions with fewer triangles than this are not worth a range of their own.
constexpr std::size_t kFewest = 8;
// Cells a mesh is cut into at most along its longest side.
constexpr int kMostCells = 32;

using DirectionKey = std::tuple<int, int, int>;

DirectionKey KeyOf(const Vector3& unit) {
    return {static_cast<int>(std::lround(unit.x * kSteps)),
            static_cast<int>(std::lround(unit.y * kSteps)),
            static_cast<int>(std::lround(unit.z * kSteps))};
}

Vector3 Direction(const DirectionKey& key) {
    return glm::normalize(Vector3(std::get<0>(key), std::get<1>(key), std::get<2>(key)));
}

template <class T>
void Reorder(std::vector<T>& values, const std::vector<std::uint32_t>& from) {
    if (values.empty())
        return;
    std::vector<T> out;
    out.reserve(from.size());
    for (std::uint32_t i : from)
        out.push_back(i < values.size() ? values[i] : T{});
    values = std::move(out);
}

// Vertices in the order the triangles first use them, so each range's triangles read one
// compact run of vertices (the rasterizer shades the span a draw's indices cover).
void RenumberVertices(Mesh& mesh) {
    const std::size_t n = mesh.positions.size();
    constexpr std::uint32_t kUnset = ~0u;
    std::vector<std::uint32_t> to(n, kUnset), from;
    from.reserve(n);
    for (std::uint32_t& i : mesh.indices) {
        if (i >= n)
            continue;  // left as it was: the device drops such triangles
        if (to[i] == kUnset) {
            to[i] = static_cast<std::uint32_t>(from.size());
            from.push_back(i);
        }
        i = to[i];
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        if (to[i] == kUnset)
            from.push_back(i);  // used by no triangle; kept so nothing else moves
    }
    Reorder(mesh.positions, from);
    Reorder(mesh.normals, from);
    Reorder(mesh.colors, from);
    Reorder(mesh.uvs, from);
}

}  // namespace

void FacingRanges::Build(Mesh& mesh) {
    groups_.clear();
    cellGroups_.clear();
    const std::vector<Vector3>& p = mesh.positions;
    const std::size_t triangles = mesh.indices.size() / 3;
    const MeshBounds& before = mesh.bounds();
    boundsMin_ = before.min;
    boundsMax_ = before.max;
    PlaceCells();
    struct Face {
        std::uint32_t triangle;
        float offset;
        float area;
        int cell;
    };
    std::map<DirectionKey, std::vector<Face>> byDirection;
    std::vector<std::uint32_t> always;
    for (std::uint32_t t = 0; t < triangles; ++t) {
        const std::uint32_t* i = &mesh.indices[t * 3];
        if (i[0] >= p.size() || i[1] >= p.size() || i[2] >= p.size()) {
            always.push_back(t);
            continue;
        }
        const Vector3 n = glm::cross(p[i[1]] - p[i[0]], p[i[2]] - p[i[0]]);
        const float length = glm::length(n);
        if (!(length > 1e-12f) || !std::isfinite(length)) {
            always.push_back(t);
            continue;
        }
        const DirectionKey key = KeyOf(n / length);
        const float middle = (p[i[0]][axis_] + p[i[1]][axis_] + p[i[2]][axis_]) / 3;
        // The group's direction stands for each face's own: offsets along it, from a corner.
        byDirection[key].push_back({t, glm::dot(Direction(key), p[i[0]]), length, CellOf(middle)});
    }
    std::vector<std::uint32_t> order = always;
    std::vector<std::pair<DirectionKey, std::vector<Face>*>> kept;
    for (auto& [key, faces] : byDirection) {
        if (faces.size() < kFewest) {
            for (const Face& f : faces)
                order.push_back(f.triangle);
        } else {
            kept.emplace_back(key, &faces);
        }
    }
    // The widest directions first: their faces hide most of the others', which then fail the
    // depth test before they are shaded.
    auto area = [](const std::vector<Face>& faces) {
        float sum = 0;
        for (const Face& f : faces)
            sum += f.area;
        return sum;
    };
    std::stable_sort(kept.begin(), kept.end(), [&](const auto& a, const auto& b) {
        return area(*a.second) > area(*b.second);
    });
    always_ = static_cast<std::uint32_t>(order.size() * 3);
    // Highest offset first: of the faces turned towards a point, those whose planes pass
    // nearest to it come first, which keeps the draw roughly near to far.
    for (auto& [key, faces] : kept) {
        std::stable_sort(faces->begin(), faces->end(), [](const Face& a, const Face& b) {
            return std::tie(a.cell, b.offset) < std::tie(b.cell, a.offset);
        });
    }
    const int cells = static_cast<int>(cellGroups_.size()) - 1;
    std::vector<std::size_t> next(kept.size(), 0);  // per direction, its first face not placed
    for (int cell = 0; cell < cells; ++cell) {
        cellGroups_[cell] = groups_.size();
        for (std::size_t d = 0; d < kept.size(); ++d) {
            const std::vector<Face>& faces = *kept[d].second;
            if (next[d] >= faces.size() || faces[next[d]].cell != cell)
                continue;
            Group g;
            g.normal = Direction(kept[d].first);
            g.cell = cell;
            g.first = static_cast<std::uint32_t>(order.size() * 3);
            for (; next[d] < faces.size() && faces[next[d]].cell == cell; ++next[d]) {
                order.push_back(faces[next[d]].triangle);
                g.offsets.push_back(faces[next[d]].offset);
            }
            groups_.push_back(std::move(g));
        }
    }
    cellGroups_[cells] = groups_.size();
    std::vector<std::uint32_t> indices;
    indices.reserve(order.size() * 3);
    for (std::uint32_t t : order)
        indices.insert(indices.end(), mesh.indices.begin() + t * 3, mesh.indices.begin() + t * 3 + 3);
    mesh.indices = std::move(indices);
    RenumberVertices(mesh);
    mesh.MarkChanged();
    indexCount_ = static_cast<std::uint32_t>(mesh.indices.size());
    ranges_.reserve(groups_.size() + 1);
}

void FacingRanges::PlaceCells() {
    const Vector3 size = boundsMax_ - boundsMin_;
    axis_ = 0;
    for (int k = 1; k < 3; ++k) {
        if (size[k] > size[axis_])
            axis_ = k;
    }
    // Cells about as long as the mesh is wide: a long street is cut across, a block is one cell.
    float across = 0;
    for (int k = 0; k < 3; ++k) {
        if (k != axis_)
            across = std::max(across, size[k]);
    }
    const float longest = size[axis_];
    cellLength_ = std::max(across, longest / kMostCells);
    int cells = 1;
    if (cellLength_ > 0 && std::isfinite(longest / cellLength_))
        cells = std::clamp(static_cast<int>(std::ceil(longest / cellLength_)), 1, kMostCells);
    else
        cellLength_ = 1;
    cellGroups_.assign(static_cast<std::size_t>(cells) + 1, 0);
}

int FacingRanges::CellOf(float along) const {
    const int last = static_cast<int>(cellGroups_.size()) - 2;
    const float at = (along - boundsMin_[axis_]) / cellLength_;
    if (!(at > 0))
        return 0;
    return at >= static_cast<float>(last) ? last : static_cast<int>(at);
}

void FacingRanges::Append(std::uint32_t first, std::uint32_t count) {
    if (count == 0)
        return;
    if (!ranges_.empty() && ranges_.back().first + ranges_.back().count == first) {
        ranges_.back().count += count;
        return;
    }
    ranges_.push_back({first, count});
}

const std::vector<IndexRange>& FacingRanges::Facing(const Vector3& eye) {
    ranges_.clear();
    Append(0, always_);
    // The farthest any corner can be from the eye bounds how far a face's own plane may lie
    // from its group's.
    const Vector3 far = glm::max(glm::abs(eye - boundsMin_), glm::abs(eye - boundsMax_));
    const float margin = kSlack * glm::length(far) + 1e-4f;
    // The eye's own cell, then outwards one cell at a time on each side: near to far.
    const int cells = static_cast<int>(cellGroups_.size()) - 1;
    const int home = CellOf(eye[axis_]);
    for (int step = 0; step < cells; ++step) {
        if (home - step >= 0)
            AppendCell(home - step, eye, margin);
        if (step > 0 && home + step < cells)
            AppendCell(home + step, eye, margin);
    }
    return ranges_;
}

void FacingRanges::AppendCell(int cell, const Vector3& eye, float margin) {
    for (std::size_t k = cellGroups_[cell]; k < cellGroups_[cell + 1]; ++k) {
        const Group& g = groups_[k];
        // Turned towards the eye: the eye lies in front of the plane, offset below the eye's;
        // the offsets descend, so those are the group's last triangles.
        const float limit = glm::dot(g.normal, eye) + margin;
        const auto from = std::partition_point(g.offsets.begin(), g.offsets.end(),
                                               [limit](float offset) { return offset >= limit; });
        const auto skipped = static_cast<std::uint32_t>(from - g.offsets.begin());
        const auto count = static_cast<std::uint32_t>(g.offsets.size());
        Append(g.first + skipped * 3, (count - skipped) * 3);
    }
}

const std::vector<IndexRange>& FacingRanges::All() {
    ranges_.clear();
    Append(0, indexCount_);
    return ranges_;
}

}  // namespace engine
