/*
 * Paints key and gamepad glyphs from shape functions and assembles them into a prompt object. A
 * shape maps a point of the unit square, y down, to a distance that is negative inside; Draw gets
 * pairs of shape and colour from the back layer to the front. AddDevicePrompt makes one picture
 * with a label on it and hands both, with the whole set of sprites, to a DevicePrompt component.
 */
#include "content/ui/PromptArt.h"

#include <algorithm>

#include "content/ui/IconPaint.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/DevicePrompt.h"

namespace content {

using namespace paint;
using engine::Color;
using game::PromptAction;

namespace {

const Color kRim{0.08f, 0.09f, 0.12f, 1};
const Color kCap{0.93f, 0.94f, 0.97f, 1};
const Color kPadGrey{0.55f, 0.57f, 0.62f, 1};
const Color kLit{1, 1, 1, 1};
// The guide's arrow colour, so the lit arm reads as the arrow's direction.
const Color kLitArm{1, 0.82f, 0.2f, 1};
const Color kFaceA{0.2f, 0.68f, 0.3f, 1};
const Color kFaceB{0.86f, 0.24f, 0.2f, 1};

float LetterA(float x, float y) {
    // The legs meet at (0.5, 0.28). At the crossbar's height, y = 0.57, the left leg is at x =
    // 0.40, so the bar's end at 0.41 lies within the leg's stroke.
    return Union({Segment(x, y, 0.35f, 0.72f, 0.5f, 0.28f, 0.1f),
                  Segment(x, y, 0.5f, 0.28f, 0.65f, 0.72f, 0.1f),
                  Segment(x, y, 0.41f, 0.57f, 0.59f, 0.57f, 0.08f)});
}

float LetterB(float x, float y) {
    // The larger of two distances keeps only what is inside both shapes, and 0.5 - x is negative
    // right of the middle, so half a ring remains as the bowl. Centre 0.39 and radius 0.11 put it
    // between y = 0.28 and 0.5, where the horizontal strokes meet it.
    const float upper = std::max(Ring(x, y, 0.5f, 0.39f, 0.11f, 0.08f), 0.5f - x);
    const float lower = std::max(Ring(x, y, 0.52f, 0.61f, 0.11f, 0.08f), 0.52f - x);
    return Union({Segment(x, y, 0.38f, 0.28f, 0.38f, 0.72f, 0.09f),
                  Segment(x, y, 0.38f, 0.28f, 0.5f, 0.28f, 0.08f),
                  Segment(x, y, 0.38f, 0.5f, 0.52f, 0.5f, 0.08f),
                  Segment(x, y, 0.38f, 0.72f, 0.52f, 0.72f, 0.08f), upper, lower});
}

engine::Sprite Face(Shape letter, const Color& ground) {
    return Draw({{[](float x, float y) { return Circle(x, y, 0.5f, 0.5f, 0.49f); }, kRim},
                 {[](float x, float y) { return Circle(x, y, 0.5f, 0.5f, 0.42f); }, ground},
                 {std::move(letter), kLit}});
}

// The d-pad with the arm of one direction lit: dx, dy point out of the centre (y down).
engine::Sprite Dpad(float dx, float dy) {
    // The inset shrinks both bars on every side: 0.05 turns half sizes 0.17 and 0.47 into 0.12 and
    // 0.42, which leaves an even rim around the grey.
    const auto cross = [](float inset) {
        return [inset](float x, float y) {
            return Union({Box(x, y, 0.5f, 0.5f, 0.17f - inset, 0.47f - inset, 0.06f),
                          Box(x, y, 0.5f, 0.5f, 0.47f - inset, 0.17f - inset, 0.06f)});
        };
    };
    // For (0, -1) the lit square is centred at (0.5, 0.22) and spans y = 0.10 to 0.34, inside the
    // grey arm that starts at 0.08.
    const float cx = 0.5f + dx * 0.28f, cy = 0.5f + dy * 0.28f;
    return Draw({{cross(0), kRim},
                 {cross(0.05f), kPadGrey},
                 {[cx, cy](float x, float y) { return Box(x, y, cx, cy, 0.12f, 0.12f, 0.03f); },
                  kLitArm}});
}

}  // namespace

engine::Sprite PromptArt::KeyCap() {
    // Painted on the first call; later calls return copies of this sprite.
    static const engine::Sprite sprite =
        Draw({{[](float x, float y) { return Box(x, y, 0.5f, 0.5f, 0.48f, 0.46f, 0.14f); }, kRim},
              {[](float x, float y) { return Box(x, y, 0.5f, 0.47f, 0.41f, 0.37f, 0.1f); },
               kCap}});
    return sprite;
}

engine::Sprite PromptArt::PadButton(PromptAction action) {
    switch (action) {
        case PromptAction::left:
            return Dpad(-1, 0);
        case PromptAction::right:
            return Dpad(1, 0);
        case PromptAction::jump:
            return Dpad(0, -1);
        case PromptAction::roll:
            return Dpad(0, 1);
        case PromptAction::board:
            return Face(LetterA, kFaceA);
        case PromptAction::back:
            return Face(LetterB, kFaceB);
    }
    return {};
}

engine::GameObject* AddDevicePrompt(engine::GameObject* parent, const std::string& name,
                                    engine::Vector2 position, float side, PromptAction action,
                                    bool followsGuide) {
    engine::Image* glyph = ui::Picture(parent, name, position, {side, side}, PromptArt::KeyCap());
    engine::GameObject& object = glyph->gameObject();
    engine::Text* label =
        ui::Label(&object, "KeyName", {0, side * 0.03f}, {side * 0.9f, side * 0.8f}, 28, kRim);
    auto* prompt = object.AddComponent<game::DevicePrompt>();
    prompt->action = action;
    prompt->followsGuide = followsGuide;
    prompt->glyph = glyph;
    prompt->label = label;
    // Side 60 gives size 26; side 20 would give 8 and is raised to 10.
    prompt->fontSize = std::max(10, static_cast<int>(side * 0.44f));
    label->SetWrap(false);
    prompt->keyCap = PromptArt::KeyCap();
    // The index is the action's numeric value, so the actions must count up from 0 without gaps. A
    // new one also needs a case in PadButton, or its sprite is empty.
    for (int i = 0; i < game::kPromptActions; ++i)
        prompt->padButtons[static_cast<std::size_t>(i)] =
            PromptArt::PadButton(static_cast<PromptAction>(i));
    // Hidden until a key or a pad is used.
    glyph->SetEnabled(false);
    label->SetEnabled(false);
    return &object;
}

}  // namespace content
