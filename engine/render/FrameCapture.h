#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class GraphicsDevice;
class RenderWorld;

/// One window frame read back: RGBA rows top to bottom, numbered from 0 in capture order.
struct CapturedFrame {
    std::int64_t index = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Reads every rendered window frame back without stalling the frame that drew it (for a
/// recorder): a post-render hook starts an asynchronous copy, and finished copies are handed
/// to the sink a frame or two later, in order. With two copies in flight the next frame waits
/// for the oldest instead of dropping it. A device that keeps no pixels (the null device)
/// delivers nothing and counts the frames as missed. It must go before its world and device.
class FrameCapture {
public:
    using Sink = std::function<void(const CapturedFrame& frame)>;

    /// Hooks into the world's frames drawn on this device; frames go to the sink.
    FrameCapture(RenderWorld& world, GraphicsDevice& device, Sink sink);
    /// Unhooks and collects the copies still in flight.
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    /// Starts reading frames at the next rendered one.
    void Start();
    /// Stops reading new frames; those in flight still arrive (at Flush or the next frames).
    void Stop();
    /// Between Start and Stop.
    bool capturing() const { return capturing_; }
    /// Waits for every copy in flight and hands them to the sink.
    void Flush();

    /// Frames handed to the sink so far.
    std::int64_t framesDelivered() const { return delivered_; }
    /// Frames rendered while capturing that the device could not read.
    std::int64_t framesMissed() const { return missed_; }

private:
    void OnFrameRendered(int width, int height);
    /// Hands over the oldest finished copy; true if there was one.
    bool Deliver(bool wait);

    RenderWorld& world_;
    GraphicsDevice& device_;
    Sink sink_;
    int hook_ = 0;
    bool capturing_ = false;
    CapturedFrame frame_;  // reused: delivering allocates nothing once sized
    std::int64_t delivered_ = 0;
    std::int64_t missed_ = 0;
};

}  // namespace engine
