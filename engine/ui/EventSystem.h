#pragma once

#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerInput.h"

namespace engine {

class GameObject;

/// Turns pointer reports into down, up, click and drag events on the UI objects under them.
class EventSystem {
public:
    /// The front-most object hit at a window point, or null.
    std::function<GameObject*(Vector2)> raycast;
    /// Window pixels a pressed pointer moves before a drag begins.
    float dragThreshold = 10;

    void Process(const PointerInput& input);
    /// The object the pointer's press landed on, or null.
    GameObject* pressedObject(int pointerId) const;
    /// Ends every press (the window lost focus); handlers get their up events.
    void CancelAll();

private:
    struct Pointer {
        Ref<Component> down, click, drag, move;
        Ref<GameObject> hit;
        Vector2 pressPosition{0, 0};
        Vector2 lastPosition{0, 0};
        bool dragging = false;
        bool eligibleForClick = false;
    };
    void Down(int id, Vector2 position);
    void Move(Pointer& p, int id, Vector2 position);
    void Up(int id, Vector2 position, bool allowClick);
    static PointerEventData Data(const Pointer& p, int id, Vector2 position);

    std::map<int, Pointer> pointers_;
};

}  // namespace engine
