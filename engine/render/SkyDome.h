#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// The unit sphere the sky is drawn on, its vertices shared. The sky's gradient follows height
/// and is shaded at the vertices, so the rings crowd towards the horizon, where the gradient
/// bends hardest: between rings it is drawn within about a shade of the exact curve.
class SkyDome {
public:
    /// The dome down to the ring at height `lowest` (sine of the elevation), open below it;
    /// -1 (or less) closes it at the bottom pole.
    static Mesh Build(int segments = 32, float lowest = -1);
};

}  // namespace engine
