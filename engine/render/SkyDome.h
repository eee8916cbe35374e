#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// The unit sphere the sky is drawn on, its vertices shared. The sky's gradient follows height
/// and is shaded at the vertices, so the rings crowd towards the horizon, where the gradient
/// bends hardest: between rings it is drawn within about a shade of the exact curve.
class SkyDome {
public:
    static Mesh Build(int segments = 32);
};

}  // namespace engine
