#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Clips everything below its object to its rectangle (scroll views).
class RectMask2D : public Component {};

}  // namespace engine
