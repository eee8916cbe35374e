/*
 * Creates a separate canvas with one text label and hands that label to a DebugController,
 * provided the setting is on.
 */
#include "content/ui/DebugOverlay.h"

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/DebugController.h"

namespace content {

void BuildDebugOverlay(engine::Scene& scene) {
    if (!engine::Settings::GetBool("debugOverlay", false))
        return;
    engine::GameObject* canvas = scene.CreateGameObject("CanvasDebug");
    // Far above the dialogs' canvas, which uses 10.
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 200;
    canvas->AddComponent<engine::RectTransform>();
    engine::Text* label = ui::Label(canvas, "TextDebug", {10, -10}, {300, 600}, 12,
                                    engine::Color(0.6f, 1, 0.6f, 1), engine::TextAnchor::UpperLeft);
    // Replaces the label's first placement: from the top left anchor, a 300 x 600 box centred at
    // (160, -310) leaves margins of 10.
    label->gameObject().GetComponent<engine::RectTransform>()->Place({0, 1}, {160, -310}, {300, 600});
    canvas->AddComponent<game::DebugController>()->textDebug = label;
}

}  // namespace content
