/*
 * Puts a scene component in front of the engine's video recorder. Start subscribes to the service,
 * Update drives it on unscaled time, and the recording methods pass their calls on only while
 * isEnable is set. The service is fetched anew for each use and may be null, so its users check it
 * first.
 */
#include "game/services/Recorder.h"

#include <cmath>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/platform/VideoRecorder.h"
#include "engine/render/DrawList2D.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

engine::VideoRecorder* Service() {
    return engine::VideoRecorder::Current();
}

}  // namespace

void Recorder::Awake() {
    Instance = this;
}

void Recorder::Start() {
    engine::VideoRecorder* service = Service();
    if (!service)
        return;
    // The callbacks hold a Ref and test it, so a call that comes after this component is gone does
    // nothing.
    auto self = engine::Ref<Recorder>(this);
    service->onReadyForRecording = [self](bool enabled) {
        if (self)
            self->OnReadyForRecording(enabled);
    };
    service->onUploadCompleted = [self](int id) {
        if (self)
            self->OnUploadCompleted(id);
    };
    // A service that became ready before the subscription may not announce it again, so its state
    // is taken over here.
    if (service->ready())
        OnReadyForRecording(true);
}

void Recorder::Update() {
    if (engine::VideoRecorder* service = Service())
        service->Update(engine::Time::unscaledTime());
}

void Recorder::OnDestroy() {
    if (engine::VideoRecorder* service = Service()) {
        service->onReadyForRecording = {};
        service->onUploadCompleted = {};
    }
    // If a newer recorder has already taken the slot in its Awake, it keeps it.
    if (Instance == this)
        Instance = nullptr;
}

void Recorder::OnReadyForRecording(bool enabled) {
    isEnable = enabled;
}

void Recorder::OnUploadCompleted(int) {
    // The upload's id is not compared; any completed upload clears the flag.
    isAvailableVideo = false;
}

bool Recorder::StartRecord() {
    if (!isEnable || !Service())
        return false;
    Service()->StartRecording();
    // Set as recording starts, not when it stops, so it is already true while the recording runs.
    isAvailableVideo = true;
    return true;
}

bool Recorder::StopRecord() {
    if (!isEnable || !Service())
        return false;
    // A paused recording can be stopped directly, without resuming it first.
    if (!Service()->IsRecording() && !Service()->IsPaused())
        return false;
    return Service()->StopRecording();
}

// Pausing needs a running recording and ResumeRecord a paused one, so a repeated call returns
// false without reaching the service.
bool Recorder::PauseRecord() {
    if (!isEnable || !Service() || !Service()->IsRecording())
        return false;
    return Service()->PauseRecording();
}

bool Recorder::ResumeRecord() {
    if (!isEnable || !Service() || !Service()->IsPaused())
        return false;
    return Service()->ResumeRecording();
}

bool Recorder::TakeThumbnail() {
    if (!isEnable || !Service())
        return false;
    Service()->TakeThumbnail();
    return true;
}

bool Recorder::SetThumbnail(std::shared_ptr<engine::PixelImage> texture) {
    if (!isEnable || !Service() || !texture)
        return false;
    // Past the checks, the result is the service's own answer.
    return Service()->SetThumbnailTarget(std::move(texture));
}

bool Recorder::PlayRecord() {
    if (!isEnable || !Service())
        return false;
    Service()->PlayLastRecording();
    return true;
}

bool Recorder::ShareRecord() {
    if (!isEnable || !Service())
        return false;
    // Name and score are set before the dialog opens, so they are in place when the player shares.
    // The score is rounded to a whole number: 1234.5 becomes "1235".
    Service()->SetMetadata("name",
                           AllLanguages::Text(AllLanguages::notifiTitle, Modules::indexLanguage));
    Service()->SetMetadata("score", std::to_string(std::lround(Modules::totalScore)));
    Service()->ShowShareDialog();
    return true;
}

}  // namespace game
