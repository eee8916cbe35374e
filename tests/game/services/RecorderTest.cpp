/*
 * Tests the recorder component against a real recording service on a device that draws nothing.
 * Make attaches the service, ready or not, makes it current and runs one frame, after which the
 * tests call the component and compare its answers with the service's state. An operation that
 * does not fit the current state returns false and changes nothing. Where a picture is needed, the
 * test hands the service a frame itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VideoRecorder.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/services/Recorder.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonStatus.h"
#include "support/TempDir.h"

namespace {

using game::Recorder;

// The recorder component on a recording service that is ready or not; frames never come (the
// null device keeps no pixels), so files are never opened.
class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeCurrent();
        engine::Settings::Set("urlOpener", "true");  // sharing opens nothing real
    }
    void TearDown() override {
        engine::Settings::Clear();
        // The service is destroyed with the fixture, after TearDown, so the global pointer to it
        // is cleared first. The hooks are global as well.
        engine::VideoRecorder::SetCurrent(nullptr);
        game::Modules::hooks = {};
    }
    Recorder* Make(bool ready) {
        service = std::make_unique<engine::VideoRecorder>(dir / "recordings");
        // The service is attached and made current before the component exists, since isEnable has
        // to follow its ready flag by the end of the first frame.
        service->Attach(scene.Service<engine::RenderWorld>(), device, ready);
        engine::VideoRecorder::SetCurrent(service.get());
        auto* recorder = scene.CreateGameObject("Recorder")->AddComponent<Recorder>();
        scene.Step(0.02);
        return recorder;
    }
    TempDir dir;
    engine::Scene scene;
    engine::NullDevice device;
    // Declared last so that it is destroyed first, while the device and scene it was attached to
    // still exist.
    std::unique_ptr<engine::VideoRecorder> service;
};

TEST_F(RecorderTest, EveryOperationIsRefusedBeforeTheServiceIsReady) {
    Recorder* recorder = Make(false);
    EXPECT_FALSE(recorder->isEnable);
    EXPECT_FALSE(recorder->StartRecord());
    EXPECT_FALSE(recorder->PauseRecord());
    EXPECT_FALSE(recorder->ResumeRecord());
    EXPECT_FALSE(recorder->StopRecord());
    EXPECT_FALSE(recorder->TakeThumbnail());
    EXPECT_FALSE(recorder->PlayRecord());
    EXPECT_FALSE(recorder->ShareRecord());
    auto picture = std::make_shared<engine::PixelImage>();
    picture->width = picture->height = 2;
    // 2 × 2 pixels of 4 bytes make 16, so the picture itself is valid and the refusal can only
    // come from the service not being ready.
    picture->rgba.assign(16, 0);
    EXPECT_FALSE(recorder->SetThumbnail(picture));
    EXPECT_EQ(service->thumbnailTarget(), nullptr);
    EXPECT_FALSE(recorder->isAvailableVideo);
    EXPECT_FALSE(service->IsRecording());
}

// Walks through the states in order: idle refuses stop and resume, recording refuses resume,
// paused refuses a second pause, and a stopped recorder refuses another stop.
TEST_F(RecorderTest, StopAndResumeOnlyWhereTheyApply) {
    Recorder* recorder = Make(true);
    ASSERT_TRUE(recorder->isEnable);
    EXPECT_FALSE(recorder->StopRecord()) << "nothing to stop";
    EXPECT_FALSE(recorder->isAvailableVideo) << "a refused stop changes nothing";
    EXPECT_FALSE(recorder->ResumeRecord());
    EXPECT_TRUE(recorder->StartRecord());
    EXPECT_FALSE(recorder->ResumeRecord()) << "not paused";
    EXPECT_TRUE(recorder->PauseRecord());
    EXPECT_FALSE(recorder->PauseRecord());
    EXPECT_TRUE(service->IsPaused());
    EXPECT_TRUE(recorder->ResumeRecord());
    EXPECT_TRUE(recorder->StopRecord());
    EXPECT_FALSE(recorder->StopRecord());
}

TEST_F(RecorderTest, TheShareButtonIsEnabledFromTheStartUntilTheUpload) {
    game::InstallModulesHooks();
    Recorder* recorder = Make(true);
    engine::GameObject* button = scene.CreateGameObject("ButtonShareVideo");
    auto* status = button->AddComponent<game::ButtonStatus>();
    // Modules is asked to set the button's status again before every reading, so the result
    // reflects the recorder at that moment.
    auto enabled = [&] {
        game::Modules::SetStatusButShareVideo(button);
        return status->isEnabled();
    };
    EXPECT_FALSE(enabled());
    recorder->StartRecord();
    EXPECT_TRUE(enabled());
    recorder->StopRecord();
    EXPECT_TRUE(enabled()) << "a stopped recording still waits to be shared";
    recorder->ShareRecord();
    EXPECT_FALSE(enabled()) << "uploaded";
}

TEST_F(RecorderTest, TheThumbnailTargetGetsTheNextThumbnailScaledToItsSize) {
    Recorder* recorder = Make(true);
    auto flat = std::make_shared<engine::PixelImage>();  // no size: not a 2D picture
    EXPECT_FALSE(recorder->SetThumbnail(flat));
    auto torn = std::make_shared<engine::PixelImage>();  // a size its pixels do not fill
    torn->width = torn->height = 4;
    // 4 × 4 pixels need 64 bytes and only 8 are there.
    torn->rgba.assign(8, 0);
    EXPECT_FALSE(recorder->SetThumbnail(torn));
    EXPECT_FALSE(recorder->SetThumbnail(nullptr));

    auto target = std::make_shared<engine::PixelImage>();
    target->width = target->height = 2;
    target->rgba.assign(16, 0);
    ASSERT_TRUE(recorder->SetThumbnail(target));
    // A 4 × 4 frame of four 2 × 2 quadrants in red, green, blue and white.
    engine::CapturedFrame frame;
    frame.width = frame.height = 4;
    const std::uint8_t quadrants[4][4] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    // Halving x and y picks the quadrant: x = 3, y = 1 gives 0 * 2 + 1, the green one.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            frame.rgba.insert(frame.rgba.end(), quadrants[(y / 2) * 2 + x / 2],
                              quadrants[(y / 2) * 2 + x / 2] + 4);
    ASSERT_TRUE(recorder->StartRecord());
    service->OfferFrame(frame, 0.5);
    EXPECT_EQ(target->version, 0u) << "only a thumbnail asked for is drawn";
    ASSERT_TRUE(recorder->TakeThumbnail());
    service->OfferFrame(frame, 1.0);
    recorder->StopRecord();
    EXPECT_EQ(target->version, 1u);
    // Each target pixel stands for one quadrant of a single colour, so the scaled values can be
    // compared exactly. The order red, green, blue, white also shows that the rows are not
    // flipped.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(std::equal(quadrants[i], quadrants[i] + 4, target->rgba.begin() + i * 4))
            << "pixel " << i;
    }
    // The service's own copy keeps the full 4 × 4 size; only the target is scaled.
    EXPECT_EQ(service->thumbnail(), frame.rgba);
}

}  // namespace
