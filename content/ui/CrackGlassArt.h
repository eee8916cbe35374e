#pragma once

#include "engine/ui/Sprite.h"

namespace content {

/// A pane of cracked glass, drawn in code: cracks running out from one point of impact, joined
/// by rings of shorter cracks, on a transparent ground. The same picture on every call.
engine::Sprite CrackGlassArt();

}  // namespace content
