#include "engine/ui/UiSystem.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

UiSystem::UiSystem(Scene& scene) : scene_(scene) {
    events_.raycast = [this](Vector2 p) -> GameObject* {
        Graphic* g = Raycast(p);
        return g ? &g->gameObject() : nullptr;
    };
}

namespace {

Vector2 ValidScreen(Vector2 size) {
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
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c == canvas; });
}

void UiSystem::Layout() {
    if (!screenSetByHand_)
        screen_ = ValidScreen(Vector2(Screen::width(), Screen::height()));
    items_.clear();
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
                         return a->sortingOrder < b->sortingOrder;
                     });
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.get();
        if (!canvas->isActiveAndEnabled())
            continue;
        const float scale = canvas->ScaleFor(screen_);
        canvas->scaleFactor_ = scale;
        RectTransform::Frame root;
        root.pivotOnScreen = screen_ * 0.5f;
        root.size = canvas->LayoutSizeFor(screen_);
        root.pivot = {0.5f, 0.5f};
        root.scale = {1, 1};
        root.canvasScale = scale;
        if (auto* rt = canvas->gameObject().GetComponent<RectTransform>())
            rt->SetFrame(root);
        Walk(canvas->gameObject(), root, false, {});
    }
}

void UiSystem::Walk(GameObject& object, const RectTransform::Frame& frame, bool hasClip,
                    UiRect clip) {
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (g->isActiveAndEnabled())
            items_.push_back({g, hasClip, clip});
    }
    if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
        if (auto* rt = object.GetComponent<RectTransform>()) {
            clip = hasClip ? clip.Intersect(rt->worldRect()) : rt->worldRect();
            hasClip = true;
        }
    }
    for (Transform* child : object.transform().children()) {
        GameObject& o = child->gameObject();
        if (!o.activeInHierarchy() || o.GetComponent<Canvas>())
            continue;  // nested canvases lay out alone
        auto* rt = o.GetComponent<RectTransform>();
        Walk(o, rt ? rt->Layout(frame) : frame, hasClip, clip);
    }
}

Graphic* UiSystem::Raycast(Vector2 point) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->graphic->raycastTarget)
            continue;
        if (it->hasClip && !it->clip.Contains(point))
            continue;
        if (it->graphic->Raycast(point))
            return it->graphic;
    }
    return nullptr;
}

void UiSystem::Append(const Item& item, const PixelImage* image, std::vector<Vertex2D>& vertices) {
    const Vector4 clip(item.clip.x, item.clip.y, item.clip.width, item.clip.height);
    auto& batches = drawList_.batches;
    if (batches.empty() || batches.back().image != image ||
        batches.back().hasClip != item.hasClip || (item.hasClip && batches.back().clip != clip)) {
        DrawBatch2D batch;
        batch.image = image;
        batch.hasClip = item.hasClip;
        batch.clip = item.hasClip ? clip : Vector4(0);
        batches.push_back(std::move(batch));
    }
    auto& out = batches.back().vertices;
    out.insert(out.end(), vertices.begin(), vertices.end());
}

void UiSystem::EndOfFrame() {
    Build();
    if (auto* renderer = scene_.FindService<RenderWorld>())
        renderer->DrawOverlay(drawList_);
}

void UiSystem::Build() {
    atlas_.BeginFrame();
    Layout();
    drawList_.Clear();
    keepAlive_.clear();
    GraphicMesh mesh;
    for (const Item& item : items_) {
        Graphic* g = item.graphic;
        RectTransform& rt = g->rectTransform();
        if (item.hasClip) {
            const UiRect visible = item.clip.Intersect(rt.worldRect());
            if (visible.width <= 0 || visible.height <= 0)
                continue;  // scrolled out of view
        }
        mesh.image = nullptr;
        mesh.vertices.clear();
        g->PopulateMesh(mesh, atlas_);
        if (mesh.vertices.empty())
            continue;
        const Vector2 scale = rt.relativeScale();
        if (scale != Vector2(1, 1)) {
            const Vector2 pivot = rt.pivotOnScreen();
            for (Vertex2D& v : mesh.vertices)
                v.position = pivot + (v.position - pivot) * scale;
        }
        for (MeshEffect* effect : g->gameObject().GetComponents<MeshEffect>()) {
            if (effect->isActiveAndEnabled())
                effect->ModifyMesh(mesh.vertices);
        }
        if (auto texture = g->texture())
            keepAlive_.push_back(std::move(texture));
        Append(item, mesh.image, mesh.vertices);
    }
    // Atlas uvs were written in pixels because the atlas may have grown meanwhile.
    const Vector2 atlasSize(atlas_.image().width, atlas_.image().height);
    for (DrawBatch2D& batch : drawList_.batches) {
        if (batch.image != &atlas_.image())
            continue;
        for (Vertex2D& v : batch.vertices)
            v.uv /= atlasSize;
    }
}

void UiSystem::InjectPointer(const PointerInput& input) {
    if (!std::isfinite(input.position.x) || !std::isfinite(input.position.y))
        return;
    Layout();
    if (input.phase == PointerInput::Phase::down && focused_) {
        // A press anywhere but on the focused field ends its edit.
        Graphic* hit = Raycast(input.position);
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
