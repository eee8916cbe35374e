#pragma once

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// What a pointer handler is told (positions in window pixels, y down).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  ///< since the previous report
    Vector2 pressPosition{0, 0};
    Ref<GameObject> pressed;  ///< the object that took the press, if any
    bool dragging = false;
};

/// Components receive pointer events by implementing these; an event goes to the first
/// object, from the one hit upwards, with a handler for it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
/// Press and release on the same object, without a drag taken by another.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
/// Movement of a pointer that is pressed on this object, every report, no threshold.
class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(const PointerEventData& e) = 0;
};
/// Drags, which begin once the pointer has moved past the drag threshold.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
