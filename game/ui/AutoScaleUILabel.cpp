/*
 * Resizes a background to its text's character count on every update, and the text's rectangle
 * with it. Start must run first, since it finds the text and measures the margin between the two
 * widths.
 */
#include "game/ui/AutoScaleUILabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace game {

void AutoScaleUILabel::Start() {
    myText = gameObject().GetComponent<engine::Text>();
    if (background && myText)
        deltaWidth = background->sizeDelta().x - myText->rectTransform().sizeDelta().x;
}

void AutoScaleUILabel::Update() {
    if (!background || !myText)
        return;
    // Characters, not bytes: a Japanese character is three bytes of UTF-8.
    const int characters = static_cast<int>(engine::DecodeUtf8(myText->text()).size());
    const float height = background->sizeDelta().y;
    // With the default sizes, 10 characters give 100 + 10 * 7 = 170; a margin of 20 then leaves
    // the text 150.
    const float width = WidthFor(characters);
    background->SetSizeDelta({width, height});
    myText->rectTransform().SetSizeDelta({width - deltaWidth, height});
}

}  // namespace game
