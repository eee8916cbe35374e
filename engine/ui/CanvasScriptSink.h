#pragma once

#include "engine/core/MathTypes.h"
#include "engine/platform/InputScript.h"

namespace engine {

class Scene;
class Canvas;

/// Plays an input script into Input: reference-layout points are placed in the window as the
/// scene's first shown canvas lays them out (480 × 800 across the width when it has none).
class CanvasScriptSink : public ScriptSink {
public:
    explicit CanvasScriptSink(const Scene& scene) : scene_(scene) {}
    void Pointer(Phase phase, Vector2 referencePoint) override;
    void Key(int scancode, bool down) override;
    /// True while the scene has a shown UI input module (a loading screen has none).
    bool TakesInput() const override;

    /// Window pixels of a reference point for a canvas (null: the default layout) and a window.
    static Vector2 ToWindow(const Canvas* canvas, Vector2 referencePoint, Vector2 window);

private:
    const Scene& scene_;
};

}  // namespace engine
