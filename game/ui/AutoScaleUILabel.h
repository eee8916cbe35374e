#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// A label whose background grows with its text: a fixed start plus a width per character.
class AutoScaleUILabel : public engine::Component {
public:
    float widthStart = 100;
    float widthPerUnit = 7;
    /// The rectangle behind the text.
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::Text> myText;
    /// Background width less text width, as laid out: kept as the text's margin.
    float deltaWidth = 0;

    /// The background width for a text of that many characters.
    float WidthFor(int characters) const { return widthStart + characters * widthPerUnit; }

    void Start() override;
    void Update() override;
};

}  // namespace game
