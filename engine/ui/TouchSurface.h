#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Signal.h"

namespace engine {

/// An invisible full-screen area for the play field: press, hold (every update while pressed)
/// and release, with window-pixel positions. UI in front of it takes presses first.
class TouchSurface : public Graphic,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerMoveHandler {
public:
    Signal<Vector2> onPress;
    Signal<Vector2> onHold;
    Signal<Vector2> onRelease;

    bool isPressed() const { return pointer_ >= 0; }
    Vector2 position() const { return position_; }

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;
    void PopulateMesh(GraphicMesh&, GlyphAtlas&) override {}

private:
    int pointer_ = -1;  // the finger being followed; others are ignored until it lifts
    Vector2 position_{0, 0};
};

}  // namespace engine
