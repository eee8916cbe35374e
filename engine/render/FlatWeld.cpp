#include "engine/render/FlatWeld.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {
namespace {

constexpr std::uint32_t kNone = ~0u;

}  // namespace

void FlatWeld::Weld(const Vector3* positions, const Vector2* uvs, std::size_t count,
                    std::vector<std::uint32_t>& indices) {
    kept_.clear();
    for (std::size_t v = 0; v < count; ++v) {
        const Vector3& p = positions[v];
        const Vector2 uv = uvs ? uvs[v] : Vector2(0);
        const bool finite = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) &&
                            std::isfinite(uv.x) && std::isfinite(uv.y);
        if (!finite) {
            // Places that do not compare cannot be sorted: every vertex stays as it is.
            for (std::uint32_t k = 0; k < count; ++k)
                kept_.push_back(k);
            return;
        }
    }
    const auto place = [&](std::uint32_t v) {
        const Vector3& p = positions[v];
        const Vector2 uv = uvs ? uvs[v] : Vector2(0);
        return std::make_tuple(p.x, p.y, p.z, uv.x, uv.y);
    };
    // Vertices at one place (and picture coordinate) sort side by side.
    byPlace_.resize(count);
    for (std::uint32_t v = 0; v < count; ++v)
        byPlace_[v] = v;
    std::sort(byPlace_.begin(), byPlace_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return place(a) < place(b); });
    uses_.assign(count, 0);
    for (std::uint32_t i : indices)
        ++uses_[i];
    // Each triangle's last corner: one already last in another triangle if it can, else its
    // most used corner, so fans and quads share theirs.
    last_.assign(count, 0);
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        std::uint32_t* c = &indices[t];
        int pick = 2;
        for (int k : {2, 0, 1}) {
            if (last_[c[k]]) {
                pick = k;
                break;
            }
            if (uses_[c[k]] > uses_[c[pick]])
                pick = k;
        }
        // Turning the corners keeps the winding.
        std::rotate(c, c + (pick + 1) % 3, c + 3);
        last_[c[2]] = 1;
    }
    // Per place, the vertex the other corners take: one already last somewhere, else the first.
    sharedAt_.assign(count, kNone);
    for (std::size_t run = 0; run < count;) {
        std::size_t end = run + 1;
        while (end < count && place(byPlace_[end]) == place(byPlace_[run]))
            ++end;
        std::uint32_t shared = byPlace_[run];
        for (std::size_t k = run; k < end; ++k) {
            if (last_[byPlace_[k]]) {
                shared = byPlace_[k];
                break;
            }
        }
        for (std::size_t k = run; k < end; ++k)
            sharedAt_[byPlace_[k]] = shared;
        run = end;
    }
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        indices[t] = sharedAt_[indices[t]];
        indices[t + 1] = sharedAt_[indices[t + 1]];
    }
    renumber_.assign(count, kNone);
    for (std::uint32_t& i : indices) {
        if (renumber_[i] == kNone) {
            renumber_[i] = static_cast<std::uint32_t>(kept_.size());
            kept_.push_back(i);
        }
        i = renumber_[i];
    }
}

}  // namespace engine
