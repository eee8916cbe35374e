#include "game/ui/languages/DesignedAlignments.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

void DesignedAlignments::Relabel(engine::Text& label, const std::string& text, int index,
                                 bool useFontB) {
    AllLanguages::SetLabel(label, text, index, useFontB, Of(label));
}

engine::TextAnchor DesignedAlignments::Of(engine::Text& label) {
    // Labels of a destroyed part of the page drop out, so a new label never inherits one.
    std::erase_if(seen_, [](const auto& entry) { return !entry.first; });
    const auto found = std::find_if(seen_.begin(), seen_.end(), [&label](const auto& entry) {
        return entry.first.get() == &label;
    });
    if (found != seen_.end())
        return found->second;
    seen_.emplace_back(engine::Ref<engine::Text>(&label), label.alignment());
    return label.alignment();
}

}  // namespace game
