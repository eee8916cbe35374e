#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The diagnostic label in the top left, above everything, when the `debugOverlay` setting is
/// on; nothing otherwise.
void BuildDebugOverlay(engine::Scene& scene);

}  // namespace content
