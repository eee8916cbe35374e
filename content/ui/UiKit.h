#pragma once

#include <functional>
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace content {

/// Small builders for the 480 × 800 reference layout (y up, positions from the parent's centre
/// unless an anchor says otherwise).
namespace ui {

inline const engine::Color kInk{1, 1, 1, 1};
inline const engine::Color kGold{1, 0.82f, 0.2f, 1};
inline const engine::Color kNightPanel{0.1f, 0.12f, 0.22f, 0.92f};
inline const engine::Color kShade{0, 0, 0, 0.55f};

/// A control's action: the component's operation, while the component still exists.
template <class T>
std::function<void()> On(T& target, void (T::*op)()) {
    return [ref = engine::Ref<T>(&target), op] {
        if (ref)
            (ref.get()->*op)();
    };
}

engine::GameObject* Widget(engine::GameObject* parent, const std::string& name,
                           engine::Vector2 position, engine::Vector2 size,
                           engine::Vector2 anchor = {0.5f, 0.5f});
/// A widget stretched over its parent.
engine::GameObject* Fill(engine::GameObject* parent, const std::string& name);
engine::Image* Picture(engine::GameObject* parent, const std::string& name,
                       engine::Vector2 position, engine::Vector2 size, const engine::Sprite& sprite,
                       const engine::Color& color = kInk);
engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                    engine::Vector2 size, int fontSize, const engine::Color& color = kInk,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

/// A round icon button with an optional caption under it; carries a ButtonStatus bound to its
/// ground, icon and caption. Disabled buttons lead to what is not built yet.
struct RoundButton {
    engine::GameObject* object = nullptr;
    engine::Button* button = nullptr;
    engine::Text* caption = nullptr;
};
RoundButton MakeRoundButton(engine::GameObject* parent, const std::string& name,
                            engine::Vector2 position, float diameter, const engine::Sprite& icon,
                            const engine::Color& ground, std::function<void()> onClick,
                            bool enabled = true);

/// A hidden dialog: a dimmed full-screen ground that blocks presses and a panel in its middle,
/// opened by "TriOpen" and hidden by its close clip. Returns the dialog object; `panel` gets
/// the panel.
engine::GameObject* Dialog(engine::GameObject* parent, const std::string& name,
                           engine::Vector2 panelSize, engine::GameObject** panel = nullptr);

}  // namespace ui
}  // namespace content
