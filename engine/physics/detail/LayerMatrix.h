#pragma once

#include <cstdint>

namespace engine::detail {

/// Bits of the layers that objects on `layer` collide with (0 for a layer out of range).
std::uint32_t CollidingLayers(int layer);

/// True when some layer of maskA collides with some layer of maskB.
bool LayersCollide(std::uint32_t maskA, std::uint32_t maskB);

}  // namespace engine::detail
