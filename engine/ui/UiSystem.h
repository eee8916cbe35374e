#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Graphic;
class InputField;

/// The scene's UI: lays out every canvas and builds the frame's draw list at the end of the
/// frame, hit-tests pointers front to back and routes typed text to the focused input field.
class UiSystem : public SceneService {
public:
    explicit UiSystem(Scene& scene);

    /// Fixes the window size in pixels; until called the UI follows the platform's window size.
    void SetScreenSize(Vector2 size);
    Vector2 screenSize() const { return screen_; }

    /// A pointer report from the platform (mouse or finger), handled at once.
    void InjectPointer(const PointerInput& input);
    /// Typed text (UTF-8) for the focused input field.
    void InjectText(std::string_view utf8);
    void InjectKey(UiKey key);

    /// What the renderer draws after the 3D world; rebuilt at the end of every frame.
    const DrawList2D& drawList() const { return drawList_; }
    /// Lays out every canvas (rectangles only).
    void Layout();
    /// Lays out and rebuilds the draw list (the end of frame does this).
    void Build();
    /// Builds the draw list and hands it to the scene's renderer, if it has one.
    void EndOfFrame() override;

    /// The front-most raycast target under a window point, or null.
    Graphic* Raycast(Vector2 point) const;
    GlyphAtlas& atlas() { return atlas_; }
    EventSystem& events() { return events_; }

    InputField* focused() const;
    /// True while an input field has focus (the platform turns its text input on then).
    bool wantsTextInput() const { return focused() != nullptr; }
    /// Moves keyboard focus (null clears it); the field losing it ends its edit.
    void SetFocus(InputField* field);

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

private:
    struct Item {
        Graphic* graphic;
        bool hasClip;
        UiRect clip;
    };
    void Walk(GameObject& object, const RectTransform::Frame& frame, bool hasClip, UiRect clip);
    void Append(const Item& item, const PixelImage* image, std::vector<Vertex2D>& vertices);

    Scene& scene_;
    Vector2 screen_{480, 800};
    bool screenSetByHand_ = false;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Item> items_;
    DrawList2D drawList_;
    std::vector<std::shared_ptr<const PixelImage>> keepAlive_;  // textures the list points at
    GlyphAtlas atlas_;
    EventSystem events_;
    Ref<InputField> focused_;
};

}  // namespace engine
