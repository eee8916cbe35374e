#pragma once

#include <functional>

#include "engine/core/MathTypes.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace content {

/// Pieces the full pages share.
namespace ui {

/// A label that breathes, so the player sees where to act.
void Pulse(engine::GameObject& label);
/// A dark pill with an icon and a number; returns the number's text.
engine::Text* CounterPill(engine::GameObject* parent, const char* name, engine::Vector2 at,
                          float width, const engine::Sprite& icon);
/// A transparent layer over the whole page taking every press; put it last so it is on top.
void TapAnywhere(engine::GameObject& page, std::function<void()> onTap, const char* operation);

}  // namespace ui
}  // namespace content
