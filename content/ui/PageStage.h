#pragma once

#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace content {

/// Each page's 3D models stand far below the track, on the layer "TKW-Page", where only the
/// page's own camera looks: this is where a page's stage begins (its x apart from the others').
engine::Vector3 PageStageOrigin(int page);

/// The camera of a page container: it draws the layer "TKW-Page" right after the container's
/// canvas, inside `window` only, from `eye` looking at `target` (both under the container).
engine::GameObject* PageStageCamera(engine::GameObject& container, engine::Vector3 eye,
                                    engine::Vector3 target, engine::RectTransform* window);

}  // namespace content
