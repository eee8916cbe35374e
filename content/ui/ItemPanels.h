#pragma once

#include "engine/core/Prefab.h"

namespace content {

/// A HUD timer panel of a timed item: children "Icon", "RunTime" (a fill bar) and "Number".
/// The left column's panels stand at x = -490 and the right's at 250 in the holder, so each
/// template draws its face where its column shows on the screen.
engine::Prefab ItemPanelPrefab(bool leftColumn);

}  // namespace content
