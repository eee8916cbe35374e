#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Relabels a page's or dialog's labels in a language, each from the alignment it was built
/// with: a left-aligned label turns right in Arabic and left again in the next language, while
/// centred and right-aligned ones stay. The built alignment is the one a label has the first
/// time it is relabelled here.
class DesignedAlignments {
public:
    /// AllLanguages::SetLabel with the label's built alignment.
    void Relabel(engine::Text& label, const std::string& text, int index, bool useFontB = false);
    /// The alignment the label was built with.
    engine::TextAnchor Of(engine::Text& label);

private:
    std::vector<std::pair<engine::Ref<engine::Text>, engine::TextAnchor>> seen_;
};

}  // namespace game
