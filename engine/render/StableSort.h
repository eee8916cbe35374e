#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// Sorts a short list in place keeping equal items in order, without the scratch buffer a
/// library stable sort allocates (per-frame lists of cameras and canvases).
template <class T, class Before>
void StableSortInPlace(std::vector<T>& items, Before before) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        for (std::size_t j = i; j > 0 && before(items[j], items[j - 1]); --j)
            std::swap(items[j], items[j - 1]);
    }
}

}  // namespace engine
