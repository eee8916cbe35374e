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
struct GraphicMesh;
class InputField;

/// The scene's UI: lays out every canvas and builds the frame's draw list at the end of the
/// frame, hit-tests pointers front to back and routes typed text to the focused input field.
/// It keeps the tree it saw, its rectangles and each graphic's triangles between frames: only
/// what changed is laid out and built again, and a frame where nothing changed allocates nothing.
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

    /// What the renderer draws after the 3D world; brought up to date at the end of every frame.
    const DrawList2D& drawList() const { return drawList_; }
    /// Brings every canvas's rectangles up to date (only what changed is laid out again).
    void Layout();
    /// Lays out and brings the draw list up to date (the end of frame does this).
    void Build();
    /// Graphics whose triangles were built in the last Build (for tests and benchmarks).
    int meshesBuiltLastFrame() const { return meshesBuilt_; }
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
    // One object of a canvas tree as last seen, in drawing order.
    struct Node {
        Transform* transform;
        ObjectHandle handle;  // the transform's, to notice a destroyed object before touching it
        RectTransform* rect;  // null: the object takes its parent's frame
        int parent;           // -1 for a canvas's own object
        int end;              // one past the last node of its subtree
        std::size_t componentCount;
        std::uint32_t firstChild, childCount;  // into children_
        std::uint32_t firstPart, partCount;    // into parts_
        RectTransform::Frame frame;            // what its children are laid out in
        bool hasClip, childHasClip;            // clip of its own graphics / of its children
        UiRect clip, childClip;
    };
    struct Child {
        Transform* transform;
        bool active;
    };
    enum class PartKind { graphic, mask, effect };
    struct Part {
        Component* component;
        ObjectHandle handle;
        PartKind kind;
        bool enabled;
    };
    struct Item {
        Graphic* graphic;
        ObjectHandle handle;  // a hit test between a destroy and the next layout skips it
        int node;
    };
    struct LaidCanvas {
        Canvas* canvas;
        ObjectHandle handle;
        int sortingOrder;
        bool shown;
        float scale;
        Vector2 size;
        int firstNode, endNode;
    };

    void SortCanvases();
    bool TreeChanged() const;
    bool NodeChanged(const Node& node) const;
    void RebuildTree();
    void AddNode(Transform& transform, int parent);
    void LayOutNode(int index, const LaidCanvas& canvas);
    void LayOutCanvas(LaidCanvas& canvas);
    void BuildMesh(const Item& item);
    void ComposeDrawList();
    void Append(const Item& item, const GraphicMesh& mesh, std::uint64_t layer);

    Scene& scene_;
    Vector2 screen_{480, 800};
    bool screenSetByHand_ = false;
    std::vector<Ref<Canvas>> canvases_;
    bool canvasesChanged_ = true;
    std::vector<LaidCanvas> laid_;
    std::vector<Node> nodes_;
    std::vector<Child> children_;
    std::vector<Part> parts_;
    std::vector<Item> items_;
    bool listStale_ = true;  // rectangles or the tree changed since the draw list was made
    std::uint64_t builtAtlasGeneration_ = 0;
    int builtAtlasWidth_ = 0, builtAtlasHeight_ = 0;
    int meshesBuilt_ = 0;
    std::size_t batchesUsed_ = 0;
    DrawList2D drawList_;
    std::vector<std::shared_ptr<const PixelImage>> keepAlive_;  // textures the list points at
    GlyphAtlas atlas_;
    EventSystem events_;
    Ref<InputField> focused_;
};

}  // namespace engine
