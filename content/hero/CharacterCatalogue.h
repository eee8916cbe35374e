#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The hero and board catalogue: hidden templates of hero "001" and board "001" under a
/// `ListCharacterUse`, which publishes them when it wakes.
void BuildCharacterCatalogue(engine::Scene& scene);

}  // namespace content
