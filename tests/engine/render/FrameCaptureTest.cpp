/*
 * Checks that frames copied back asynchronously equal the pictures read directly, arrive in order
 * and are counted when they cannot be read. The fixture renders small numbered frames whose clear
 * colour and overlay square change with the number. RenderWorld calls post-render hooks inside
 * Render, where a test can read the frame or watch the order of device calls. Flush must come
 * before captured frames are checked, because the last copies may still be in flight.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OffscreenGL.h"
#include "RecordingDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderWorld.h"

using namespace engine;

namespace {

constexpr int kW = 64, kH = 48;

// A square of plain colour over the top-left corner, as the UI would draw it.
DrawList2D Square(const Color& c) {
    DrawBatch2D batch;
    const Vector2 a(0, 0), b(16, 0), d(0, 16), e(16, 16);
    // Two triangles, a-b-e and a-e-d, share the diagonal from a to e.
    for (Vector2 p : {a, b, e, a, e, d})
        batch.vertices.push_back({p, {0, 0}, c});
    DrawList2D list;
    list.batches.push_back(batch);
    return list;
}

class FrameCaptureTest : public ::testing::Test {
protected:
    FrameCaptureTest() {
        camera = scene.CreateGameObject("camera")->AddComponent<Camera>();
        camera->clearFlags = CameraClear::SolidColor;
    }
    // A frame whose clear colour and overlay depend on its number, so frames differ.
    void RenderFrame(GraphicsDevice& device, int i) {
        // The remainder keeps the channels between 0 and 1: frame 0 clears to red 0 and blue 1,
        // frame 9 to red 0.9 and blue 0.1.
        camera->backgroundColor = Color(0.1f * (i % 10), 0.5f, 1 - 0.1f * (i % 10), 1);
        world().DrawOverlay(Square(Color(1, 0.05f * i, 0, 1)));
        world().Render(device, kW, kH);
    }
    RenderWorld& world() { return scene.Service<RenderWorld>(); }

    Scene scene;
    Camera* camera;
};

}  // namespace

TEST_F(FrameCaptureTest, AsynchronousFramesMatchTheSynchronousReadOfTheSameFrame) {
    OffscreenGL gl(kW, kH);
    ASSERT_TRUE(gl.ok()) << "no offscreen OpenGL";
    std::vector<std::vector<std::uint8_t>> direct;
    // The ASSERT leaves only the hook, not the test; as the entry is added first, a failed read
    // still keeps direct in step with the frame numbers. The hook refers to a local and is not
    // removed, so nothing may render after this body ends.
    world().AddPostRenderHook([&](GraphicsDevice& device, int w, int h) {
        direct.emplace_back();
        ASSERT_TRUE(device.ReadFrame(w, h, direct.back()));
    });
    std::vector<CapturedFrame> captured;
    FrameCapture capture(world(), *gl.device, [&](const CapturedFrame& f) {
        captured.push_back(f);
    });
    capture.Start();
    constexpr int kFrames = 7;
    for (int i = 0; i < kFrames; ++i) {
        RenderFrame(*gl.device, i);
        // Seven frames pass through two places, so older copies have to be delivered while
        // rendering goes on.
        EXPECT_LE(gl.device->frameReadsInFlight(), 2);
    }
    capture.Flush();
    EXPECT_EQ(gl.device->frameReadsInFlight(), 0);

    ASSERT_EQ(captured.size(), static_cast<std::size_t>(kFrames));
    ASSERT_EQ(direct.size(), static_cast<std::size_t>(kFrames));
    EXPECT_NE(direct.front(), direct.back()) << "frames must differ for the check to mean much";
    for (int i = 0; i < kFrames; ++i) {
        EXPECT_EQ(captured[i].index, i);
        EXPECT_EQ(captured[i].width, kW);
        EXPECT_EQ(captured[i].height, kH);
        EXPECT_TRUE(captured[i].rgba == direct[i]) << "frame " << i;
    }
    // The overlay is in the picture: the hook runs after the UI is drawn.
    const std::uint8_t* corner = &captured[3].rgba[(2 * kW + 2) * 4];
    // Pixel (2, 2) lies in the square. Frame 3 clears to red 0.3 and blue 0.7, so 255 and 0 here
    // must come from the overlay.
    EXPECT_EQ(corner[0], 255);
    EXPECT_EQ(corner[2], 0);
    EXPECT_EQ(capture.framesMissed(), 0);
}

TEST_F(FrameCaptureTest, TwoCopiesFlyAtOnceAndComeBackOldestFirst) {
    OffscreenGL gl(kW, kH);
    ASSERT_TRUE(gl.ok()) << "no offscreen OpenGL";
    RenderFrame(*gl.device, 0);
    ASSERT_TRUE(gl.device->BeginFrameRead(kW, kH));
    RenderFrame(*gl.device, 9);
    ASSERT_TRUE(gl.device->BeginFrameRead(kW, kH));
    EXPECT_FALSE(gl.device->BeginFrameRead(kW, kH)) << "a third copy has no buffer";
    EXPECT_FALSE(gl.device->BeginFrameRead(0, kH));

    int w = 0, h = 0;
    std::vector<std::uint8_t> first, second, none;
    ASSERT_TRUE(gl.device->TakeFrameRead(true, w, h, first));
    ASSERT_TRUE(gl.device->TakeFrameRead(true, w, h, second));
    EXPECT_FALSE(gl.device->TakeFrameRead(true, w, h, none));
    // Frame 0 clears blue-ish, frame 9 red-ish (read below the overlay square).
    const std::size_t mid = ((kH / 2) * kW + kW / 2) * 4;
    // Byte 6272 is pixel (32, 24). Had the copies come back in the wrong order, both comparisons
    // would fail.
    EXPECT_GT(first[mid + 2], first[mid]);
    EXPECT_GT(second[mid], second[mid + 2]);
}

TEST_F(FrameCaptureTest, NullDeviceDeliversNothingAndCountsTheFramesMissed) {
    NullDevice device;
    int delivered = 0;
    FrameCapture capture(world(), device, [&](const CapturedFrame&) { ++delivered; });
    RenderFrame(device, 0);
    capture.Start();
    for (int i = 0; i < 3; ++i)
        RenderFrame(device, i);
    // Five frames are rendered in all, but the first comes before Start and the last after Stop,
    // which leaves three to miss.
    capture.Stop();
    RenderFrame(device, 4);
    capture.Flush();
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(capture.framesMissed(), 3);
}

TEST_F(FrameCaptureTest, HooksRunOncePerFrameAfterTheOverlayAndNotForARedraw) {
    RecordingDevice d;
    int calls = 0;
    const int id = world().AddPostRenderHook([&](GraphicsDevice& device, int w, int h) {
        ++calls;
        EXPECT_EQ(&device, &d);
        EXPECT_EQ(w, kW);
        EXPECT_EQ(h, kH);
        EXPECT_EQ(d.overlays.size(), static_cast<std::size_t>(calls)) << "UI drawn first";
        // In the second call two overlays are recorded but only one frame, the first, has ended.
        EXPECT_EQ(d.endFrames, calls - 1) << "before the frame ends";
    });
    RenderFrame(d, 0);
    RenderFrame(d, 1);
    EXPECT_EQ(calls, 2);
    world().Redraw(d, kW, kH);  // a screenshot's second drawing is not a new frame
    EXPECT_EQ(calls, 2);
    world().RemovePostRenderHook(id);
    RenderFrame(d, 2);
    EXPECT_EQ(calls, 2);
}
