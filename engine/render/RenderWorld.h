#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SkyColumns.h"
#include "engine/render/StaticBatcher.h"

namespace engine {

class Camera;
class Light;
class Renderer;

/// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;
    int cameras = 0;
};

/// The scene's renderer: collects cameras, the light and renderers as they are enabled, and
/// draws a frame through a graphics device after the scene's frame has run.
class RenderWorld : public SceneService {
public:
    explicit RenderWorld(Scene& scene);

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void AddLight(Light* light);
    void RemoveLight(Light* light);
    void AddRenderer(Renderer* renderer);
    void RemoveRenderer(Renderer* renderer);

    /// The enabled camera tagged "MainCamera", else the first enabled one, else null.
    Camera* mainCamera() const;
    /// The light used for shading (the first enabled), or null.
    Light* light() const { return lights_.empty() ? nullptr : lights_.front(); }

    /// Queues 2D batches (the UI) to draw over this frame's 3D world, in submission order; the
    /// batches are copied, their pictures must live until Render.
    void DrawOverlay(const DrawList2D& list);
    /// Draws every camera (render-texture targets first, then by depth) and then the overlay into
    /// a window frame of width × height pixels.
    void Render(GraphicsDevice& device, int width, int height);
    /// Draws the last frame once more, its overlay included (a screenshot after the swap);
    /// post-render hooks do not run for it.
    void Redraw(GraphicsDevice& device, int width, int height);

    /// Called once per rendered frame after the world and the overlay are drawn, before the
    /// window shows it, with the device and the window frame's size (frame capture).
    using PostRenderHook = std::function<void(GraphicsDevice& device, int width, int height)>;
    /// Adds a hook; the number returned removes it.
    int AddPostRenderHook(PostRenderHook hook);
    /// Removes the hook of that number (unknown numbers are ignored).
    void RemovePostRenderHook(int id);

    /// Off draws everything a camera's mask shows, seen or not (to compare pictures against).
    bool culling = true;
    /// Counts of the last Render.
    const RenderStats& stats() const { return stats_; }
    std::size_t staticBatchCount() const { return batcher_.batchCount(); }

private:
    void RenderCamera(GraphicsDevice& device, Camera& camera, int width, int height);
    void Submit(GraphicsDevice& device, const DrawCall& call);
    /// Draws the opaque queue, each run of one mesh and material as one instanced draw.
    void SubmitOpaque(GraphicsDevice& device, const std::vector<DrawCall>& calls);
    void Draw(GraphicsDevice& device, int width, int height, bool runHooks);
    static bool DrawsAfterLayer(const Camera& camera);
    /// The overlay with the cameras that wait for a canvas drawn between its batches.
    void DrawOverlayAndLayerCameras(GraphicsDevice& device, int width, int height);
    void DrawOverlayRun(GraphicsDevice& device, int width, int height, std::size_t begin,
                        std::size_t end);

    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Renderer*> renderers_;
    StaticBatcher batcher_;
    RenderQueue queue_;
    std::vector<Matrix4> instanceModels_;  // scratch of one instanced draw, kept
    std::vector<DrawBatch2D> overlay_;     // the first overlayUsed_ are this frame's
    std::size_t overlayUsed_ = 0;
    std::int64_t overlayFrame_ = -1;  // the scene frame overlay_ was queued in
    std::vector<DrawBatch2D> lastOverlay_;
    std::vector<DrawBatch2D> overlayRun_;  // scratch: one run of the overlay between cameras
    std::vector<Camera*> cameraOrder_;
    std::vector<std::pair<int, PostRenderHook>> hooks_;
    int nextHook_ = 0;
    /// A dome and the slices of it a camera may see.
    struct SkyShape {
        SkyShape(Mesh built, int segments) : mesh(std::move(built)), columns(mesh, segments) {}
        Mesh mesh;
        SkyColumns columns;
    };
    /// The part of the dome a sky needs drawn: below it the camera's clear shows the ground.
    SkyShape& SkyDomeFor(const Material& sky);
    SkyShape skyDome_;          // the whole sphere, for a sky picture
    SkyShape skyAboveGround_;   // down to where a gradient reaches its ground colour
    SkyShape skyAboveHorizon_;  // down to the horizon, for a gradient whose ground is its horizon
    RenderStats stats_;
};

}  // namespace engine
