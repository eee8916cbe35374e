#pragma once

#include <functional>

#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace content {

/// The settings dialog's row pieces, shared by both of its pages.
namespace settings_rows {

/// A text button; without an operation it only shows its value. `ground` gets its picture.
engine::Text* ValueButton(engine::GameObject* parent, const char* name, engine::Vector2 at,
                          engine::Vector2 size, std::function<void()> op,
                          const char* operation = "", engine::Image** ground = nullptr);
/// A row's name on the left of the row.
engine::Text* RowLabel(engine::GameObject* panel, const char* name, engine::Vector2 at,
                       engine::Vector2 size, int fontSize);
/// A slider with a fill and a round handle.
engine::Slider* RowSlider(engine::GameObject* panel, const char* name, engine::Vector2 at,
                          float width);

}  // namespace settings_rows
}  // namespace content
