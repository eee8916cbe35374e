#pragma once

#include "engine/core/Scene.h"

namespace examples {

/// Builds the renderer's example: a lit, fogged, bending three-lane track of boxes under a sky,
/// with spinning coins and a spark fountain. `bend` false leaves the world straight.
void BuildRenderScene(engine::Scene& scene, bool bend = true);

}  // namespace examples
