#pragma once

namespace engine {

/// Whether the rendered pose of a body blends its last two fixed-step poses.
enum class RigidbodyInterpolation { None, Interpolate };

}  // namespace engine
