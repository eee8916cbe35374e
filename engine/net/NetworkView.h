#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine::net {

/// Marks a scene object as known to the room: calls and streams name it by its view number.
class NetworkView : public Component {
public:
    /// Below 1000 for views placed in the scene; actor × 1000 + n for objects an actor made.
    std::int32_t viewID = 0;
    /// The actor whose streams this view carries; 0 for scene views.
    std::int32_t ownerActor = 0;
};

}  // namespace engine::net
