#pragma once

#include "engine/core/Scene.h"

namespace examples {

/// The render benchmark's run frame: a fogged track of 600 static boxes, 300 coins and 100
/// sparks under a sky, seen from behind and above like the run camera.
void BuildRunFrameScene(engine::Scene& scene);
/// A camera at the run frame's place; `clearOnly` clears to its colour instead of the sky.
void AddRunFrameCamera(engine::Scene& scene, bool clearOnly);

}  // namespace examples
