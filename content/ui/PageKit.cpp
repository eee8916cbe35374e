/*
 * Builds three small pieces out of UiKit widgets: a looping scale animation for an existing label,
 * a counter with its icon, and an invisible button as large as the page. Each adds its objects or
 * components to what the caller passes in.
 */
#include "content/ui/PageKit.h"

#include <memory>

#include "content/ui/UiKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::ui {

void Pulse(engine::GameObject& label) {
    auto clip = std::make_shared<engine::AnimationClip>("Pulse");
    // The first and last keys hold the same scale, so the loop starts again without a jump.
    clip->Scale("")
        .Key(0, engine::Vector3(1, 1, 1))
        .Key(0.55f, engine::Vector3(1.12f, 1.12f, 1))
        .Key(1.1f, engine::Vector3(1, 1, 1));
    auto* player = label.AddComponent<engine::Animation>();
    player->AddClip(clip)->wrapMode = engine::WrapMode::loop;
    player->playAutomatically = true;
    player->Play("Pulse");
}

engine::Text* CounterPill(engine::GameObject* parent, const char* name, engine::Vector2 at,
                          float width, const engine::Sprite& icon) {
    engine::GameObject* pill = Widget(parent, name, at, {width, 44});
    pill->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.35f));
    // At width 170 the icon is centred at x = -63 and spans -80 to -46; the number's box, 120
    // wide, then runs from -44 to 76.
    Picture(pill, "Icon", {-width / 2 + 22, 0}, {34, 34}, icon);
    return Label(pill, "Number", {16, 0}, {width - 50, 40}, 24, kInk,
                 engine::TextAnchor::MiddleLeft);
}

void TapAnywhere(engine::GameObject& page, std::function<void()> onTap, const char* operation) {
    engine::GameObject* area = Fill(&page, "TapArea");
    area->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
    auto* button = area->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onTap));
    button->operation = operation;
}

}  // namespace content::ui
