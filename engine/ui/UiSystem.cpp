/*
 * Turns the scene's canvases into one list of 2D triangle batches and routes pointers, text and
 * keys back to the objects they are meant for. Build works in stages: Layout compares the stored
 * flat arrays with the live tree and lays out what differs, BuildMesh refills the triangles of
 * outdated graphics, and ComposeDrawList joins them into batches. The stages talk through flags:
 * laying out a node marks its graphics dirty, and a new layout or mesh sets listStale_, without
 * which the old list stays. Items are stored back to front, so drawing reads them forwards and
 * Raycast backwards.
 */
#include "engine/ui/UiSystem.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/StableSort.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

UiSystem::UiSystem(Scene& scene) : scene_(scene) {
    // The callback captures this, so the object must stay at one address for as long as events_
    // may call it.
    events_.raycast = [this](Vector2 p) -> GameObject* {
        Graphic* g = Raycast(p);
        return g ? &g->gameObject() : nullptr;
    };
}

namespace {

Vector2 ValidScreen(Vector2 size) {
    // NaN and infinity become 1 and anything smaller is raised to 1, so {0, inf} gives {1, 1} and
    // scales are computed from a finite, positive screen.
    auto valid = [](float v) { return std::isfinite(v) ? std::max(1.0f, v) : 1.0f; };
    return {valid(size.x), valid(size.y)};
}

}  // namespace

void UiSystem::SetScreenSize(Vector2 size) {
    screen_ = ValidScreen(size);
    screenSetByHand_ = true;
}

void UiSystem::Register(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) {
        canvases_.emplace_back(canvas);
    }
    // Set even for a canvas already in the list, so registering again forces a full rebuild at the
    // next Layout.
    canvasesChanged_ = true;
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c == canvas; });
    canvasesChanged_ = true;
}

void UiSystem::SortCanvases() {
    // Dead references have to go first, because the comparison follows both sides. Canvases with
    // equal sortingOrder keep their present relative order.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    StableSortInPlace(canvases_, [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

bool UiSystem::NodeChanged(const Node& node) const {
    if (Object::Resolve(node.handle) != node.transform)
        return true;  // destroyed
    const GameObject& object = node.transform->gameObject();
    if (!object.activeInHierarchy() || object.components().size() != node.componentCount)
        return true;
    const auto& kids = node.transform->children();
    // Equal counts make the index i below valid for the live list; a reordering is then caught by
    // comparing the pointers one by one.
    if (kids.size() != node.childCount)
        return true;
    for (std::uint32_t i = 0; i < node.childCount; ++i) {
        const Child& seen = children_[node.firstChild + i];
        // Inactive children are recorded too, although they get no node, so switching one on is
        // noticed here. seen.transform is only compared, never followed, as it may already be
        // gone.
        if (kids[i] != seen.transform || kids[i]->gameObject().activeInHierarchy() != seen.active)
            return true;
    }
    for (std::uint32_t i = 0; i < node.partCount; ++i) {
        const Part& part = parts_[node.firstPart + i];
        if (Object::Resolve(part.handle) != part.component ||
            part.component->isActiveAndEnabled() != part.enabled) {
            return true;
        }
    }
    return false;
}

bool UiSystem::TreeChanged() const {
    if (canvasesChanged_)
        return true;
    for (const LaidCanvas& c : laid_) {
        // A hidden canvas has no nodes, so this check alone notices that it was switched on.
        if (Object::Resolve(c.handle) != c.canvas || c.canvas->isActiveAndEnabled() != c.shown ||
            c.canvas->sortingOrder != c.sortingOrder) {
            return true;
        }
    }
    return std::any_of(nodes_.begin(), nodes_.end(),
                       [this](const Node& n) { return NodeChanged(n); });
}

// Appends the object and its active descendants depth first, parent before children. A root with
// children A and B, where A has a child A1, gives root 0, A 1, A1 2, B 3; A then ends at 3 and the
// root at 4, so a subtree is one index range.
void UiSystem::AddNode(Transform& transform, int parent) {
    const int index = static_cast<int>(nodes_.size());
    GameObject& object = transform.gameObject();
    Node node{};
    node.transform = &transform;
    node.handle = transform.handle();
    node.parent = parent;
    node.componentCount = object.components().size();
    node.firstPart = static_cast<std::uint32_t>(parts_.size());
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (!node.rect)
            node.rect = dynamic_cast<RectTransform*>(c);
        PartKind kind;
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            kind = PartKind::graphic;
            // A disabled graphic gets no item but is still stored as a part below, so enabling it
            // counts as a change and rebuilds the tree.
            if (g->isActiveAndEnabled())
                items_.push_back({g, g->handle(), index});
        } else if (dynamic_cast<RectMask2D*>(c)) {
            kind = PartKind::mask;
        } else if (dynamic_cast<MeshEffect*>(c)) {
            kind = PartKind::effect;
        } else {
            continue;
        }
        parts_.push_back({c, c->handle(), kind, c->isActiveAndEnabled()});
    }
    node.partCount = static_cast<std::uint32_t>(parts_.size()) - node.firstPart;
    // All child records are written before the recursion starts; otherwise the descendants'
    // records would land between them and firstChild plus childCount would not describe one block.
    node.firstChild = static_cast<std::uint32_t>(children_.size());
    node.childCount = static_cast<std::uint32_t>(transform.children().size());
    for (Transform* child : transform.children())
        children_.push_back({child, child->gameObject().activeInHierarchy()});
    nodes_.push_back(node);
    for (Transform* child : transform.children()) {
        GameObject& o = child->gameObject();
        if (o.activeInHierarchy() && !o.GetComponent<Canvas>())  // nested canvases lay out alone
            AddNode(*child, index);
    }
    // Indexed again because the recursion may have reallocated nodes_, which would leave a
    // reference taken earlier dangling.
    nodes_[index].end = static_cast<int>(nodes_.size());
}

void UiSystem::RebuildTree() {
    // Sorting comes first since laid_, nodes_ and items_ all take over this order, and it drops
    // dead references, so each ref below yields a canvas.
    SortCanvases();
    canvasesChanged_ = false;
    nodes_.clear();
    children_.clear();
    parts_.clear();
    items_.clear();
    laid_.clear();
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.get();
        LaidCanvas c{canvas, canvas->handle(), canvas->sortingOrder, canvas->isActiveAndEnabled(),
                     0, {-1, -1}, static_cast<int>(nodes_.size()), 0};
        if (c.shown)
            AddNode(canvas->transform(), -1);
        c.endNode = static_cast<int>(nodes_.size());
        laid_.push_back(c);
    }
    listStale_ = true;
}

// Reads the frame and clip of the parent, which must therefore be laid out already; walking the
// nodes by rising index guarantees that.
void UiSystem::LayOutNode(int index, const LaidCanvas& canvas) {
    Node& n = nodes_[index];
    if (n.parent < 0) {
        RectTransform::Frame root;
        // The root frame is centred on the window: a 480 by 800 screen puts its pivot at (240,
        // 400).
        root.pivotOnScreen = screen_ * 0.5f;
        root.size = canvas.size;
        root.pivot = {0.5f, 0.5f};
        root.scale = {1, 1};
        root.canvasScale = canvas.scale;
        if (n.rect)
            n.rect->SetFrame(root);
        n.frame = root;
        n.hasClip = false;
        n.clip = {};
    } else {
        const Node& p = nodes_[n.parent];
        n.frame = n.rect ? n.rect->Layout(p.frame) : p.frame;
        n.hasClip = p.childHasClip;
        n.clip = p.childClip;
    }
    // A mask clips the children but not the graphics on its own object, so the two clips are kept
    // apart and start out equal.
    n.childHasClip = n.hasClip;
    n.childClip = n.clip;
    bool masked = false;
    for (std::uint32_t i = 0; i < n.partCount; ++i) {
        const Part& part = parts_[n.firstPart + i];
        if (part.kind == PartKind::graphic) {
            static_cast<Graphic*>(part.component)->meshDirty_ = true;
        } else if (part.kind == PartKind::mask && !masked) {
            masked = true;  // the first mask on the object decides, as a lookup would
            if (part.enabled && n.rect) {
                const UiRect& r = n.rect->worldRect();
                // Nested masks only narrow the visible area: the children see the overlap of the
                // inherited clip and this rectangle.
                n.childClip = n.hasClip ? n.clip.Intersect(r) : r;
                n.childHasClip = true;
            }
        }
    }
    listStale_ = true;
}

void UiSystem::LayOutCanvas(LaidCanvas& canvas) {
    if (!canvas.shown || canvas.firstNode == canvas.endNode)
        return;
    const float scale = canvas.canvas->ScaleFor(screen_);
    const Vector2 size = canvas.canvas->LayoutSizeFor(screen_);
    canvas.canvas->scaleFactor_ = scale;
    // Nodes below this index are laid out without being asked. If node 1 needs layout and ends at
    // 3, nodes 1 and 2 are laid out and node 3 is asked for itself again. A changed scale or size
    // covers the whole canvas at once.
    int relayoutEnd = -1;
    if (scale != canvas.scale || size != canvas.size) {
        canvas.scale = scale;
        canvas.size = size;
        relayoutEnd = canvas.endNode;
    }
    for (int i = canvas.firstNode; i < canvas.endNode; ++i) {
        const Node& n = nodes_[i];
        if (i >= relayoutEnd) {
            // A root depends only on the canvas scale and size compared above, and an object
            // without a rectangle has nothing of its own to change, so neither starts a new layout
            // here.
            if (n.parent < 0 || !n.rect || !n.rect->NeedsLayout())
                continue;
            relayoutEnd = n.end;  // it and everything below it
        }
        LayOutNode(i, canvas);
    }
}

void UiSystem::Layout() {
    if (!screenSetByHand_)
        screen_ = ValidScreen(Vector2(Screen::width(), Screen::height()));
    // Has to run before any canvas is laid out, because LayOutCanvas and LayOutNode follow the
    // stored pointers without checking their handles.
    if (TreeChanged()) {
        RebuildTree();
        for (LaidCanvas& c : laid_)
            c.scale = -1;  // lay out all of it
    }
    for (LaidCanvas& c : laid_)
        LayOutCanvas(c);
}

// Answers from the rectangles of the last Layout, which InjectPointer therefore runs first. A
// point outside an ancestor's mask misses the graphic even if the graphic's own rectangle covers
// it.
Graphic* UiSystem::Raycast(Vector2 point) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (Object::Resolve(it->handle) != it->graphic || !it->graphic->raycastTarget)
            continue;
        const Node& n = nodes_[it->node];
        if (n.hasClip && !n.clip.Contains(point))
            continue;
        if (it->graphic->Raycast(point))
            return it->graphic;
    }
    return nullptr;
}

void UiSystem::Append(const Item& item, const GraphicMesh& mesh, std::uint64_t layer) {
    const Node& n = nodes_[item.node];
    const Vector4 clip(n.clip.x, n.clip.y, n.clip.width, n.clip.height);
    auto& batches = drawList_.batches;
    // Only the last batch may be extended, since adding to an earlier one would change the drawing
    // order. With equal layer and clip, images A, A, B, A make three batches.
    if (batchesUsed_ == 0 || batches[batchesUsed_ - 1].image != mesh.image ||
        batches[batchesUsed_ - 1].layer != layer ||
        batches[batchesUsed_ - 1].hasClip != n.hasClip ||
        (n.hasClip && batches[batchesUsed_ - 1].clip != clip)) {
        if (batchesUsed_ == batches.size())
            batches.emplace_back();
        DrawBatch2D& batch = batches[batchesUsed_++];
        batch.image = mesh.image;
        batch.hasClip = n.hasClip;
        batch.clip = n.hasClip ? clip : Vector4(0);
        batch.layer = layer;
        batch.vertices.clear();  // keeps its storage for the next list
    }
    auto& out = batches[batchesUsed_ - 1].vertices;
    out.insert(out.end(), mesh.vertices.begin(), mesh.vertices.end());
}

void UiSystem::EndOfFrame() {
    Build();
    if (auto* renderer = scene_.FindService<RenderWorld>())
        renderer->DrawOverlay(drawList_);
}

void UiSystem::BuildMesh(const Item& item) {
    Graphic* g = item.graphic;
    GraphicMesh& mesh = g->built_;
    mesh.image = nullptr;
    mesh.vertices.clear();
    // Cleared before PopulateMesh, so a graphic that marks itself dirty while filling the mesh is
    // built again next time.
    g->meshDirty_ = false;
    g->PopulateMesh(mesh, atlas_);
    ++meshesBuilt_;
    // Set before the early return: a mesh that became empty must also leave the draw list.
    listStale_ = true;
    if (mesh.vertices.empty())
        return;
    RectTransform& rt = g->rectTransform();
    const Vector2 scale = rt.relativeScale();
    // Scales about the pivot: with the pivot at 100 and a scale of 2, a vertex at 110 moves to
    // 120. Effects run afterwards, on the scaled positions and in component order.
    if (scale != Vector2(1, 1)) {
        const Vector2 pivot = rt.pivotOnScreen();
        for (Vertex2D& v : mesh.vertices)
            v.position = pivot + (v.position - pivot) * scale;
    }
    const Node& n = nodes_[item.node];
    for (std::uint32_t i = 0; i < n.partCount; ++i) {
        const Part& part = parts_[n.firstPart + i];
        if (part.kind == PartKind::effect && part.enabled)
            static_cast<MeshEffect*>(part.component)->ModifyMesh(mesh.vertices);
    }
}

void UiSystem::ComposeDrawList() {
    batchesUsed_ = 0;
    keepAlive_.clear();
    std::size_t canvas = 0;  // items come in canvas order
    for (const Item& item : items_) {
        // Moves on to the canvas whose node range holds this item, passing hidden canvases with
        // their empty ranges. With endNode values 3, 3 and 7, node 5 belongs to the third canvas.
        while (canvas + 1 < laid_.size() && item.node >= laid_[canvas].endNode)
            ++canvas;
        Graphic* g = item.graphic;
        const Node& n = nodes_[item.node];
        if (n.hasClip) {
            const UiRect visible = n.clip.Intersect(g->rectTransform().worldRect());
            if (visible.width <= 0 || visible.height <= 0)
                continue;  // scrolled out of view
        }
        if (g->built_.vertices.empty())
            continue;
        if (auto texture = g->texture())
            keepAlive_.push_back(std::move(texture));
        // The canvas's handle key serves as the layer, and Append starts a new batch when it
        // changes.
        Append(item, g->built_, laid_[canvas].handle.key());
    }
    // Drops batches left over from a longer previous list.
    drawList_.batches.resize(batchesUsed_);
    // Atlas uvs were written in pixels because the atlas may have grown meanwhile.
    const Vector2 atlasSize(atlas_.image().width, atlas_.image().height);
    // Only the copies in the batches are divided. The graphics' own meshes keep pixel uvs and can
    // be composed again at another atlas size: pixel 128 becomes 0.25 at a width of 512.
    for (DrawBatch2D& batch : drawList_.batches) {
        if (batch.image != &atlas_.image())
            continue;
        for (Vertex2D& v : batch.vertices)
            v.uv /= atlasSize;
    }
    builtAtlasWidth_ = atlas_.image().width;
    builtAtlasHeight_ = atlas_.image().height;
    listStale_ = false;
}

void UiSystem::Build() {
    atlas_.BeginFrame();
    Layout();
    if (atlas_.generation() != builtAtlasGeneration_) {
        // The atlas started over: every glyph and the white patch may have moved.
        for (const Item& item : items_)
            item.graphic->meshDirty_ = true;
        // Recorded before the meshes are built, so if the atlas starts over during building, the
        // next Build sees a different generation and rebuilds them.
        builtAtlasGeneration_ = atlas_.generation();
    }
    meshesBuilt_ = 0;
    for (const Item& item : items_) {
        Graphic* g = item.graphic;
        if (g->meshDirty_ || g->MeshOutdated())
            BuildMesh(item);
    }
    // Growth alone changes the divisor of the uvs but not the pixel positions, so composing again
    // is enough and no mesh is rebuilt.
    if (atlas_.image().width != builtAtlasWidth_ || atlas_.image().height != builtAtlasHeight_)
        listStale_ = true;
    if (listStale_)
        ComposeDrawList();
}

void UiSystem::InjectPointer(const PointerInput& input) {
    if (!std::isfinite(input.position.x) || !std::isfinite(input.position.y))
        return;
    Layout();
    if (input.phase == PointerInput::Phase::down && focused_) {
        // A press anywhere but on the focused field ends its edit.
        Graphic* hit = Raycast(input.position);
        // Climbs from the object hit towards the root, so a press on a child of the field, such as
        // its text, keeps the focus. The focus is cleared before the event is processed, so the
        // old edit has ended when the press is handled.
        Transform* field = &focused_->transform();
        const Transform* t = hit ? &hit->gameObject().transform() : nullptr;
        while (t && t != field)
            t = t->parent();
        if (!t)
            SetFocus(nullptr);
    }
    events_.Process(input);
}

InputField* UiSystem::focused() const {
    return focused_.get();
}

void UiSystem::SetFocus(InputField* field) {
    InputField* old = focused_.get();
    if (old == field)
        return;
    // Changed before the two callbacks, so both already see the new field through focused(). The
    // losing field is told first.
    focused_ = field;
    if (old)
        old->OnFocusChanged(false);
    if (field)
        field->OnFocusChanged(true);
}

void UiSystem::InjectText(std::string_view utf8) {
    if (auto* f = focused_.get())
        f->TypeText(utf8);
}

void UiSystem::InjectKey(UiKey key) {
    if (auto* f = focused_.get())
        f->PressKey(key);
}

}  // namespace engine
