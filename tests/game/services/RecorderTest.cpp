#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VideoRecorder.h"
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
        engine::VideoRecorder::SetCurrent(nullptr);
        game::Modules::hooks = {};
    }
    Recorder* Make(bool ready) {
        service = std::make_unique<engine::VideoRecorder>(dir / "recordings");
        service->Attach(scene.Service<engine::RenderWorld>(), device, ready);
        engine::VideoRecorder::SetCurrent(service.get());
        auto* recorder = scene.CreateGameObject("Recorder")->AddComponent<Recorder>();
        scene.Step(0.02);
        return recorder;
    }
    TempDir dir;
    engine::Scene scene;
    engine::NullDevice device;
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
    EXPECT_FALSE(recorder->isAvailableVideo);
    EXPECT_FALSE(service->IsRecording());
}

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

}  // namespace
