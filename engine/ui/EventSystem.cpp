/*
 * Follows each pointer from press to release in pointers_. Down casts a ray once and fixes which
 * components serve the press; later moves go to those, wherever the pointer has wandered. Up
 * removes the record, then sends up, click and end of drag in that order. Handlers are checked
 * again before a call, since one may have been disabled in between.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// The first enabled component implementing H on the object or one of its parents.
template <class H>
Component* FindHandler(GameObject* object) {
    // Climbing the parents lets a press on a button's label reach the button; the nearest handler
    // wins.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()))
                return c.get();
        }
    }
    return nullptr;
}

template <class H>
H* As(const Ref<Component>& ref) {
    Component* c = ref.get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}

}  // namespace

PointerEventData EventSystem::Data(const Pointer& p, int id, Vector2 position) {
    PointerEventData e;
    e.pointerId = id;
    e.position = position;
    e.delta = position - p.lastPosition;
    e.pressPosition = p.pressPosition;
    e.pressed = p.hit;
    e.dragging = p.dragging;
    return e;
}

void EventSystem::Process(const PointerInput& in) {
    switch (in.phase) {
        case PointerInput::Phase::down:
            // A second down without an up ends the old press first, without a click.
            if (pointers_.count(in.pointerId))
                Up(in.pointerId, in.position, false);
            Down(in.pointerId, in.position);
            break;
        case PointerInput::Phase::move:
            if (auto it = pointers_.find(in.pointerId); it != pointers_.end()) {
                Move(it->second, in.pointerId, in.position);
            }
            break;
        case PointerInput::Phase::up:
            if (auto it = pointers_.find(in.pointerId); it != pointers_.end()) {
                // The last stretch is played as a move first, so it can still start a drag and
                // cancel the click.
                Move(it->second, in.pointerId, in.position);
                Up(in.pointerId, in.position, true);
            }
            break;
        case PointerInput::Phase::cancel:
            // Needs no lookup here: Up ignores a pointer that is not pressed.
            Up(in.pointerId, in.position, false);
            break;
    }
}

void EventSystem::Down(int id, Vector2 position) {
    GameObject* hit = raycast ? raycast(position) : nullptr;
    Pointer p;
    p.hit = hit;
    p.pressPosition = p.lastPosition = position;
    p.down = FindHandler<IPointerDownHandler>(hit);
    p.click = FindHandler<IPointerClickHandler>(hit);
    p.drag = FindHandler<IDragHandler>(hit);
    p.move = FindHandler<IPointerMoveHandler>(hit);
    p.eligibleForClick = static_cast<bool>(p.click);
    // Stored before the handler runs, so pressedObject already answers inside OnPointerDown.
    pointers_[id] = p;
    if (auto* h = As<IPointerDownHandler>(p.down))
        h->OnPointerDown(Data(p, id, position));
}

void EventSystem::Move(Pointer& p, int id, Vector2 position) {
    if (position == p.lastPosition)
        return;
    // Built before a drag can start, so in the move that starts one this copy still says not
    // dragging; the drag calls get fresh data.
    const PointerEventData e = Data(p, id, position);
    if (auto* h = As<IPointerMoveHandler>(p.move))
        h->OnPointerMove(e);
    if (auto* drag = As<IDragHandler>(p.drag)) {
        // Measured from the press, not the last step: with a threshold of 10, two moves of 6 the
        // same way start the drag at 12.
        if (!p.dragging && glm::length(position - p.pressPosition) >= dragThreshold) {
            p.dragging = true;
            drag->OnBeginDrag(Data(p, id, position));
            // A drag taken by another object (a list under a button) cancels the press.
            Component* press = p.down.get() ? p.down.get() : p.click.get();
            Component* dragger = p.drag.get();
            // When one object takes both press and drag, the press stays alive and can still end
            // in a click.
            if (press && dragger && &press->gameObject() != &dragger->gameObject()) {
                if (auto* up = As<IPointerUpHandler>(p.down))
                    up->OnPointerUp(e);
                // Cleared so that Up does not send a second up event.
                p.down.reset();
                p.eligibleForClick = false;
            }
        }
        if (p.dragging)
            drag->OnDrag(Data(p, id, position));
    }
    // Updated last, because Data derives the delta from it.
    p.lastPosition = position;
}

void EventSystem::Up(int id, Vector2 position, bool allowClick) {
    auto it = pointers_.find(id);
    if (it == pointers_.end())
        return;
    // Copied and erased before any handler runs, so a handler that calls CancelAll does not end
    // this press twice.
    const Pointer p = it->second;
    pointers_.erase(it);
    const PointerEventData e = Data(p, id, position);
    if (auto* h = As<IPointerUpHandler>(p.down))
        h->OnPointerUp(e);
    if (allowClick && p.eligibleForClick) {
        GameObject* under = raycast ? raycast(position) : nullptr;
        // Handlers are compared, not the objects hit: releasing over another child of the same
        // button still clicks. If both are null, As below finds nothing to call.
        if (FindHandler<IPointerClickHandler>(under) == p.click.get()) {
            if (auto* h = As<IPointerClickHandler>(p.click))
                h->OnPointerClick(e);
        }
    }
    if (p.dragging) {
        if (auto* h = As<IDragHandler>(p.drag))
            h->OnEndDrag(e);
    }
}

GameObject* EventSystem::pressedObject(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.hit.get();
}

void EventSystem::CancelAll() {
    // The ids are copied first because Up erases from pointers_, which would break a loop over it.
    std::vector<std::pair<int, Vector2>> open;
    for (const auto& [id, p] : pointers_)
        open.emplace_back(id, p.lastPosition);
    for (const auto& [id, pos] : open)
        Up(id, pos, false);
}

}  // namespace engine
