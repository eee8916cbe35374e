#pragma once

namespace engine {

/// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace engine
