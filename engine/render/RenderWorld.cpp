/*
 * Keeps the enabled cameras, lights and renderers in the order they were added and turns them into
 * device calls once per frame. Overlay batches are copied in first; a draw then sorts the cameras,
 * renders those that wait for no layer, and weaves the rest between runs of the overlay before the
 * hooks and the end of the frame. Each camera sets its pass and uniforms, fills the one shared
 * queue, and submits opaque draws, sky and blended draws in that order. The queue, the scratch
 * lists and the counters are shared by all cameras, so cameras must be drawn one after another.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyDome.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/StableSort.h"

namespace engine {
namespace {

constexpr int kSkySegments = 32;

// A second add of the same item changes nothing, so it keeps its first place; the choice of main
// camera and light depends on that order.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// The remaining items keep their order, and an item that is not in the list is ignored.
template <class T>
void RemoveFrom(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// The domes are built once and kept. Each shape gets the segment count its mesh was built with, so
// that the indices divide evenly into slices.
RenderWorld::RenderWorld(Scene&)
    : skyDome_(SkyDome::Build(kSkySegments), kSkySegments),
      skyAboveGround_(SkyDome::Build(kSkySegments, -SkyGradient::kGroundBlend), kSkySegments),
      skyAboveHorizon_(SkyDome::Build(kSkySegments, 0), kSkySegments) {}

// A picture covers the whole sphere. A gradient that still changes below the horizon needs the
// dome down to the ground blend, and any other gradient needs only the upper half.
RenderWorld::SkyShape& RenderWorld::SkyDomeFor(const Material& sky) {
    if (sky.mainTexture())
        return skyDome_;
    return SkyGradient::Of(sky).lowestChange() < 0 ? skyAboveGround_ : skyAboveHorizon_;
}

void RenderWorld::AddCamera(Camera* camera) {
    AddOnce(cameras_, camera);
}
void RenderWorld::RemoveCamera(Camera* camera) {
    RemoveFrom(cameras_, camera);
}
void RenderWorld::AddLight(Light* light) {
    AddOnce(lights_, light);
}
void RenderWorld::RemoveLight(Light* light) {
    RemoveFrom(lights_, light);
}

// Static mesh renderers go to the batcher alone. Being in both places would draw them twice.
void RenderWorld::AddRenderer(Renderer* renderer) {
    auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
    if (meshRenderer && meshRenderer->isStatic())
        batcher_.Add(meshRenderer);
    else
        AddOnce(renderers_, renderer);
}

// Takes the renderer out of both places without asking isStatic, so the removal works even if that
// answer differs from the one at the time of adding.
void RenderWorld::RemoveRenderer(Renderer* renderer) {
    if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer))
        batcher_.Remove(meshRenderer);
    RemoveFrom(renderers_, renderer);
}

Camera* RenderWorld::mainCamera() const {
    for (Camera* c : cameras_) {
        if (c->gameObject().tag == "MainCamera")
            return c;
    }
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderWorld::DrawOverlay(const DrawList2D& list) {
    // Only the latest frame's overlay is ever drawn: what a frame stepped without drawing left
    // (a benchmark, a test) makes room instead of piling up.
    if (Time::frameCount() != overlayFrame_) {
        overlayFrame_ = Time::frameCount();
        overlayUsed_ = 0;
    }
    // Further calls within one frame append after the batches already queued, so later lists draw
    // on top.
    for (const DrawBatch2D& batch : list.batches) {
        if (batch.vertices.empty())
            continue;
        // Batches left from two frames ago keep their storage; copying into them allocates nothing.
        if (overlayUsed_ == overlay_.size())
            overlay_.emplace_back();
        // The slot is taken anew for each batch because emplace_back may move the whole vector and
        // leave an older reference dangling.
        DrawBatch2D& copy = overlay_[overlayUsed_++];
        copy.image = batch.image;
        copy.hasClip = batch.hasClip;
        copy.clip = batch.clip;
        copy.layer = batch.layer;
        copy.vertices.assign(batch.vertices.begin(), batch.vertices.end());
    }
}

// Numbers count up from 1 and are not reused when a hook is removed, so an old number cannot
// remove a newer hook.
int RenderWorld::AddPostRenderHook(PostRenderHook hook) {
    hooks_.emplace_back(++nextHook_, std::move(hook));
    return nextHook_;
}

void RenderWorld::RemovePostRenderHook(int id) {
    std::erase_if(hooks_, [id](const auto& h) { return h.first == id; });
}

void RenderWorld::Render(GraphicsDevice& device, int width, int height) {
    Draw(device, width, height, true);
}

// Shared by Render and Redraw, which differ here only in whether the hooks run; both start the
// counters from zero.
void RenderWorld::Draw(GraphicsDevice& device, int width, int height, bool runHooks) {
    stats_ = {};
    std::vector<Camera*>& order = cameraOrder_;
    order.assign(cameras_.begin(), cameras_.end());
    // Cameras with a target come first so that window cameras can show this frame's texture. Equal
    // depths keep the order in which the cameras were added, which is why the sort must be stable.
    StableSortInPlace(order, [](const Camera* a, const Camera* b) {
        const bool at = a->targetTexture != nullptr, bt = b->targetTexture != nullptr;
        if (at != bt)
            return at;
        return a->depth < b->depth;
    });
    const bool windowHasCamera = std::any_of(
        order.begin(), order.end(), [](const Camera* c) { return c->targetTexture == nullptr; });
    // With no camera on the window nothing else would clear it, and the overlay would land on
    // leftover contents.
    if (!windowHasCamera) {
        device.BeginPass(nullptr, width, height, Vector4(0, 0, width, height));
        const Color black(0, 0, 0, 1);
        device.Clear(&black);
    }
    for (Camera* camera : order) {
        if (!DrawsAfterLayer(*camera))
            RenderCamera(device, *camera, width, height);
    }
    // Drops old batches beyond this frame's count, because the steps below take overlay_.size() as
    // the number to draw.
    overlay_.resize(overlayUsed_);
    DrawOverlayAndLayerCameras(device, width, height);
    // The drawn batches are kept for Redraw, and the older list comes back as storage for the next
    // frame to overwrite.
    std::swap(overlay_, lastOverlay_);
    overlayUsed_ = 0;
    if (runHooks) {
        // By index: a hook may add or remove hooks.
        for (std::size_t i = 0; i < hooks_.size(); ++i) {
            // Runs a copy, since a hook that adds or removes hooks may move or destroy the stored
            // one while it is still executing.
            PostRenderHook hook = hooks_[i].second;
            hook(device, width, height);
        }
    }
    device.EndFrame();
}

// Layer 0 means the camera waits for nothing. A camera with a texture target never waits, because
// the overlay's layers exist only in the window.
bool RenderWorld::DrawsAfterLayer(const Camera& camera) {
    return camera.drawAfterLayer != 0 && camera.targetTexture == nullptr;
}

void RenderWorld::DrawOverlayRun(GraphicsDevice& device, int width, int height, std::size_t begin,
                                 std::size_t end) {
    if (begin >= end)
        return;
    // When the run is the entire overlay it is passed as it stands, which saves copying every
    // batch and its vertices into the scratch list.
    const bool whole = begin == 0 && end == overlay_.size();
    if (!whole)
        overlayRun_.assign(overlay_.begin() + static_cast<std::ptrdiff_t>(begin),
                           overlay_.begin() + static_cast<std::ptrdiff_t>(end));
    const std::vector<DrawBatch2D>& run = whole ? overlay_ : overlayRun_;
    // A camera drawn in between may have left another target or a smaller viewport, so each run
    // begins its own pass over the full window.
    device.BeginPass(nullptr, width, height, Vector4(0, 0, width, height));
    device.DrawOverlay(run, width, height);
    for (const DrawBatch2D& batch : run) {
        ++stats_.drawCalls;
        stats_.triangles += static_cast<std::int64_t>(batch.vertices.size() / 3);
    }
}

void RenderWorld::DrawOverlayAndLayerCameras(GraphicsDevice& device, int width, int height) {
    const bool anyLayerCamera = std::any_of(cameraOrder_.begin(), cameraOrder_.end(),
                                            [](const Camera* c) { return DrawsAfterLayer(*c); });
    if (!anyLayerCamera) {
        DrawOverlayRun(device, width, height, 0, overlay_.size());
        return;
    }
    // The overlay is cut after the last batch of each layer a camera waits for; the cameras of
    // a layer that drew nothing this frame come after the whole overlay.
    std::size_t begin = 0;
    for (std::size_t i = 0; i < overlay_.size(); ++i) {
        const std::uint64_t layer = overlay_[i].layer;
        // Cuts only at the last batch of a run of equal layers. With layers 5, 5, 0, 7 and a
        // camera waiting for 5, batches 0 and 1 are drawn, then the camera, and batches 2 and 3
        // follow as the tail.
        if (layer == 0 || (i + 1 < overlay_.size() && overlay_[i + 1].layer == layer))
            continue;
        bool waited = false;
        for (Camera* camera : cameraOrder_) {
            if (!DrawsAfterLayer(*camera) || camera->drawAfterLayer != layer)
                continue;
            // Only the first camera waiting here flushes the batches; others on the same layer
            // follow it directly, in camera order.
            if (!waited)
                DrawOverlayRun(device, width, height, begin, i + 1);
            waited = true;
            RenderCamera(device, *camera, width, height);
        }
        if (waited)
            begin = i + 1;
    }
    // Draws what follows the last cut, or everything if there was none; an empty tail returns at
    // once.
    DrawOverlayRun(device, width, height, begin, overlay_.size());
    for (Camera* camera : cameraOrder_) {
        if (!DrawsAfterLayer(*camera))
            continue;
        const bool drawn = std::any_of(overlay_.begin(), overlay_.end(), [&](const DrawBatch2D& b) {
            return b.layer == camera->drawAfterLayer;
        });
        if (!drawn)
            RenderCamera(device, *camera, width, height);
    }
}

void RenderWorld::Redraw(GraphicsDevice& device, int width, int height) {
    // Replaces anything queued since the last draw. The count must match the copied list, or Draw
    // would cut it short; Draw's swap then leaves the same batches ready for another Redraw.
    overlay_ = lastOverlay_;
    overlayUsed_ = overlay_.size();
    Draw(device, width, height, false);
}

void RenderWorld::RenderCamera(GraphicsDevice& device, Camera& camera, int width, int height) {
    RenderTexture* target = camera.targetTexture.get();
    const int fw = target ? target->width() : width;
    const int fh = target ? target->height() : height;
    // The camera's rect is in fractions of its target: (0.5, 0, 0.5, 1) on 800 × 600 gives x 400,
    // y 0, width 400, height 600.
    const Vector4 viewport(camera.rect.x * fw, camera.rect.y * fh, camera.rect.z * fw,
                           camera.rect.w * fh);
    // A view under one pixel wide or high is skipped before any pass begins, and does not count as
    // a camera.
    if (viewport.z < 1 || viewport.w < 1)
        return;
    ++stats_.cameras;
    device.BeginPass(target, width, height, viewport);
    if (camera.hasScissor)
        device.SetScissor(&camera.scissor);

    FrameUniforms u;
    u.camera = camera.View(fw, fh);
    // Without a light these fields keep the defaults of FrameUniforms. The direction is negated
    // because shading wants the way towards the light, and the intensity is already multiplied
    // into the colour.
    if (const Light* l = light()) {
        u.toLight = -glm::normalize(l->transform().forward());
        u.lightColor = Color(l->color.r * l->intensity, l->color.g * l->intensity,
                             l->color.b * l->intensity, 1);
    }
    u.ambient = RenderSettings::ambientLight();
    u.fog = RenderSettings::fog();
    u.fogColor = RenderSettings::fogColor();
    u.fogStart = RenderSettings::fogStartDistance();
    u.fogEnd = RenderSettings::fogEndDistance();
    u.bend = RenderSettings::worldBend();
    // Culling takes the bend into account because it shifts where things appear. This must come
    // before any Collect, which receives this same view.
    if (culling)
        u.camera.PrepareCulling(u.bend);
    device.SetFrameUniforms(u);

    const auto sky = RenderSettings::skybox();
    // A sky material whose shader runs another program is not drawn as a sky; the camera then
    // clears to its background colour.
    const bool drawsSky = camera.clearFlags == CameraClear::Skybox && sky &&
                          sky->shader().program == Shader::Program::Sky;
    SkyShape* dome = drawsSky ? &SkyDomeFor(*sky) : nullptr;
    switch (camera.clearFlags) {
        case CameraClear::Skybox:
        case CameraClear::SolidColor: {
            // Under an open dome the sky is its ground colour alone, which the clear paints
            // for nothing; a closed dome covers the background wherever the camera looks.
            const Color clear =
                dome && dome != &skyDome_ ? SkyGradient::Of(*sky).ground : camera.backgroundColor;
            device.Clear(&clear);
            break;
        }
        case CameraClear::DepthOnly:
            device.Clear(nullptr);
            break;
        case CameraClear::Nothing:
            break;
    }

    queue_.Clear();
    const Light* sun = light();
    // With no light the mask has every bit set, so no layer is marked as excluded from lighting.
    const int lit = sun ? sun->cullingMask : ~0;
    batcher_.Collect(u.camera, queue_, lit);
    for (Renderer* r : renderers_) {
        const int layer = r->gameObject().layer();
        if (!u.camera.Sees(layer))
            continue;
        // Tests the layer's bit in the light's mask: with mask 5 (binary 101), layer 2 gives 1 and
        // layer 1 gives 0.
        queue_.SetLight((lit >> layer) & 1 ? 1.0f : 0.0f);
        r->Collect(u.camera, queue_);
    }
    // Puts the value back so that the last renderer's mask result does not carry over into later
    // use of the queue.
    queue_.SetLight(1);
    // Sorting has to follow the last Collect and precede both submissions, which rely on the
    // resulting order.
    queue_.Sort();
    SubmitOpaque(device, queue_.opaque());
    // The sky lies at the far plane: drawn after the opaque world, it fills only what they left.
    if (dome) {
        // Only the slices of the dome in view: the rest would be clipped away one by one.
        const Matrix4 turn = u.camera.projection * Matrix4(glm::mat3(u.camera.view));
        // Cutting the view to its 3 × 3 part drops the camera's position, so the dome stays
        // centred on the eye. The list belongs to the dome and is overwritten by its next InView.
        const std::vector<IndexRange>& columns = dome->columns.InView(turn);
        if (!columns.empty()) {
            device.DrawSky(dome->mesh, *sky, columns.data(), static_cast<std::uint32_t>(columns.size()));
            ++stats_.drawCalls;
            for (const IndexRange& r : columns)
                stats_.triangles += r.count / 3;
        }
    }
    // Blended draws mix with what is behind them, so they come after the sky and go out one by one
    // in sorted order.
    for (const DrawCall& call : queue_.blended())
        Submit(device, call);
}

void RenderWorld::SubmitOpaque(GraphicsDevice& device, const std::vector<DrawCall>& calls) {
    // The queue puts one mesh's draws of one material side by side: each such run is one draw.
    for (std::size_t i = 0; i < calls.size();) {
        // Looks ahead for draws equal in mesh, material and light. Calls with index ranges stay
        // alone. For meshes A, A, A, B of one material, the first pass ends at 3 and makes one
        // instanced draw, and B is submitted singly.
        std::size_t end = i + 1;
        while (end < calls.size() && !calls[i].ranges && !calls[end].ranges &&
               calls[end].mesh == calls[i].mesh &&
               calls[end].material == calls[i].material && calls[end].light == calls[i].light)
            ++end;
        if (end - i == 1) {
            Submit(device, calls[i]);
        } else {
            instanceModels_.clear();
            for (std::size_t k = i; k < end; ++k)
                instanceModels_.push_back(calls[k].model);
            // The first call stands for the whole run; only the model matrices differ between
            // instances.
            device.DrawInstances(calls[i], instanceModels_.data(), instanceModels_.size());
            ++stats_.drawCalls;
            // An instanced run is one draw call but counts all its triangles: 3 instances of 12
            // triangles add 36.
            stats_.triangles +=
                static_cast<std::int64_t>(calls[i].mesh->triangleCount() * (end - i));
        }
        i = end;
    }
}

void RenderWorld::Submit(GraphicsDevice& device, const DrawCall& call) {
    device.Draw(call);
    ++stats_.drawCalls;
    stats_.triangles += static_cast<std::int64_t>(call.triangleCount());
}

}  // namespace engine
