#include "engine/render/FrameCapture.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderWorld.h"

namespace engine {

FrameCapture::FrameCapture(RenderWorld& world, GraphicsDevice& device, Sink sink)
    : world_(world), device_(device), sink_(std::move(sink)) {
    hook_ = world_.AddPostRenderHook(
        [this](GraphicsDevice& device, int width, int height) {
            if (&device == &device_)
                OnFrameRendered(width, height);
        });
}

FrameCapture::~FrameCapture() {
    world_.RemovePostRenderHook(hook_);
    // Copies left in flight are collected so the device's buffers are free for another capture.
    Flush();
}

void FrameCapture::Start() {
    capturing_ = true;
}

void FrameCapture::Stop() {
    capturing_ = false;
}

void FrameCapture::Flush() {
    while (Deliver(true)) {
    }
}

bool FrameCapture::Deliver(bool wait) {
    if (!device_.TakeFrameRead(wait, frame_.width, frame_.height, frame_.rgba))
        return false;
    frame_.index = delivered_++;
    if (sink_)
        sink_(frame_);
    return true;
}

void FrameCapture::OnFrameRendered(int width, int height) {
    // Whatever finished meanwhile goes out first, keeping the order.
    while (Deliver(false)) {
    }
    if (!capturing_ || device_.BeginFrameRead(width, height))
        return;
    if (device_.frameReadsInFlight() > 0) {
        Deliver(true);  // both buffers busy: wait for the oldest rather than drop this frame
        if (device_.BeginFrameRead(width, height))
            return;
    }
    ++missed_;
}

}  // namespace engine
