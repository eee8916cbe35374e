#pragma once

#include "content/data/CatalogueData.h"
#include "engine/core/Prefab.h"

namespace content {

/// The board of a catalogue row as a template: its deck shaped by the row's length and width
/// and its own trim, the magnet sweep and edge sparks every board has, and a placement record
/// under the feet of every hero body.
engine::Prefab BoardPrefab(const BoardRow& row);

}  // namespace content
