/*
 * Gives UI tests a scene with a root canvas, helpers that add rectangles beneath it and helpers
 * that inject pointer events. Construction makes the scene current and creates the canvas, but
 * runs no layout, so a test must step the scene or call Layout before it reads rectangles. The
 * pointer helpers go straight to the UiSystem and bypass the platform's Input.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// A scene with one canvas on a window of the reference size, and pointer helpers.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() : ui(scene.Service<engine::UiSystem>()) {
        scene.MakeCurrent();
        canvasObject = scene.CreateGameObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::RectTransform>();
    }

    // A child with point anchors at `anchor` of the parent.
    engine::GameObject* Rect(engine::GameObject* parent, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size,
                             const char* name = "rect") {
        // A null parent means the canvas itself.
        engine::GameObject* o = scene.CreateGameObject(name, parent ? parent : canvasObject);
        o->AddComponent<engine::RectTransform>()->Place(anchor, position, size);
        return o;
    }
    engine::GameObject* FullScreen(const char* name = "full") {
        engine::GameObject* o = scene.CreateGameObject(name, canvasObject);
        o->AddComponent<engine::RectTransform>()->Stretch();
        return o;
    }

    void Pointer(engine::PointerInput::Phase phase, engine::Vector2 p, int id = 0) {
        // The id tells pointers apart, so a release must carry the id of its press.
        ui.InjectPointer({id, p, phase});
    }
    void Press(engine::Vector2 p, int id = 0) { Pointer(engine::PointerInput::Phase::down, p, id); }
    void MoveTo(engine::Vector2 p, int id = 0) {
        Pointer(engine::PointerInput::Phase::move, p, id);
    }
    void Release(engine::Vector2 p, int id = 0) { Pointer(engine::PointerInput::Phase::up, p, id); }
    // Both events use pointer 0 at the same point, with no frame stepped between them.
    void Tap(engine::Vector2 p) {
        Press(p);
        Release(p);
    }

    // Must be declared before ui, which is bound to a service of this scene during initialisation.
    // The pointers below refer to objects created by the scene, so they must not be used after it
    // is gone.
    engine::Scene scene;
    engine::UiSystem& ui;
    engine::GameObject* canvasObject;
    engine::Canvas* canvas;
};
