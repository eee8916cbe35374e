#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// Lays a row of widgets (a list line: rank, picture, name, score) out for a language: in a
/// right-to-left language every child of the row stands at its mirrored place with its text's
/// left and right alignment swapped, so the rank comes first from the right; in the others it
/// stands as built. The built layout is the one a child has the first time it is laid out here.
class MirroredLayout {
public:
    void Apply(engine::GameObject& row, int index);
    /// A text alignment seen in a mirror: left and right swapped, centred ones kept.
    static engine::TextAnchor Mirrored(engine::TextAnchor anchor);

private:
    struct Built {
        engine::Ref<engine::RectTransform> rect;
        engine::Vector2 anchorMin, anchorMax, pivot, position;
        std::optional<engine::TextAnchor> alignment;
    };
    const Built& Of(engine::RectTransform& rect);

    std::vector<Built> seen_;
};

}  // namespace game
