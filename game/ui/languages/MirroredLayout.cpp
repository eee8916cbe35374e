/*
 * Lays out the direct children of a row for a language, flipped left to right when
 * AllLanguages::IsRightToLeft says so and as built otherwise. Apply gets each child's built layout
 * from Of, which records it in seen_ at the first call, and works from that record, not from the
 * current state, so repeated calls don't flip a child back. The first Apply therefore has to come
 * before other code moves the children.
 */
#include "game/ui/languages/MirroredLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

engine::Vector2 MirrorX(engine::Vector2 v, float around) { return {2 * around - v.x, v.y}; }

}  // namespace

// Centred anchors reach the default and stay as they are. Applying it twice gives back the
// original.
engine::TextAnchor MirroredLayout::Mirrored(engine::TextAnchor anchor) {
    using A = engine::TextAnchor;
    switch (anchor) {
        case A::UpperLeft: return A::UpperRight;
        case A::UpperRight: return A::UpperLeft;
        case A::MiddleLeft: return A::MiddleRight;
        case A::MiddleRight: return A::MiddleLeft;
        case A::LowerLeft: return A::LowerRight;
        case A::LowerRight: return A::LowerLeft;
        default: return anchor;
    }
}

const MirroredLayout::Built& MirroredLayout::Of(engine::RectTransform& rect) {
    // Children of a destroyed row drop out, so a new one never inherits their layout.
    std::erase_if(seen_, [](const Built& built) { return !built.rect; });
    const auto found =
        std::find_if(seen_.begin(), seen_.end(), [&rect](const Built& built) { return built.rect.get() == &rect; });
    if (found != seen_.end())
        return *found;
    Built built{engine::Ref<engine::RectTransform>(&rect), rect.anchorMin(), rect.anchorMax(), rect.pivot(),
                rect.anchoredPosition(), std::nullopt};
    // A child without a Text keeps an empty alignment, and Apply then sets none.
    if (auto* text = rect.gameObject().GetComponent<engine::Text>())
        built.alignment = text->alignment();
    seen_.push_back(built);
    return seen_.back();
}

void MirroredLayout::Apply(engine::GameObject& row, int index) {
    const bool mirrored = AllLanguages::IsRightToLeft(index);
    for (engine::Transform* child : row.transform().children()) {
        auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
        if (!rect)
            continue;
        // Copied because Of returns a reference into seen_, which its next call may move.
        const Built built = Of(*rect);
        // Written back even when unflipped, since the previous language may have left the child
        // mirrored.
        if (!mirrored) {
            rect->SetAnchors(built.anchorMin, built.anchorMax);
            rect->SetPivot(built.pivot);
            rect->SetAnchoredPosition(built.position);
        } else {
            // The anchors swap ends across the row's middle; the offset from them turns round.
            const engine::Vector2 min = MirrorX(built.anchorMax, 0.5f);
            const engine::Vector2 max = MirrorX(built.anchorMin, 0.5f);
            rect->SetAnchors(min, max);
            // A pivot on the left edge, x 0, lands on the right edge, x 1.
            rect->SetPivot(MirrorX(built.pivot, 0.5f));
            // Offsets are measured from the anchors, hence the reflection about 0: 30 becomes -30.
            rect->SetAnchoredPosition(MirrorX(built.position, 0));
        }
        if (auto* text = child->gameObject().GetComponent<engine::Text>(); text && built.alignment)
            text->SetAlignment(mirrored ? Mirrored(*built.alignment) : *built.alignment);
    }
}

}  // namespace game
