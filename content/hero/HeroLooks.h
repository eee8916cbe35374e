#pragma once

#include <string>

#include "content/hero/FigureKit.h"
#include "content/hero/HeroClips.h"

namespace content {

/// How one hero of the catalogue looks: the limb colours, the figure's build (a scale of 001's
/// frame under "Body", so bones, collider and points stay 001's) and the parts it wears.
struct HeroLook {
    FigurePalette palette;
    engine::Vector3 build{1, 1, 1};
    void (*dress)(FigureKit& kit, const FigureBones& bones, engine::GameObject& root);
    ClipStyle style{};
};

/// The look of the hero with that code; an unknown code looks like "001".
const HeroLook& HeroLookOf(const std::string& code);

}  // namespace content
