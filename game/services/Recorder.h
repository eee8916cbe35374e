#pragma once

#include "engine/core/Component.h"

namespace game {

/// Records gameplay through the recording service and offers the video for sharing.
class Recorder : public engine::Component {
public:
    static inline Recorder* Instance = nullptr;
    /// The service reported that it can record.
    bool isEnable = false;
    /// A recording exists that has not been uploaded yet.
    bool isAvailableVideo = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Each is false, doing nothing, before the service is ready; true when passed on.
    bool StartRecord();
    bool StopRecord();
    bool PauseRecord();
    bool ResumeRecord();
    bool TakeThumbnail();
    bool PlayRecord();
    bool ShareRecord();

    void OnReadyForRecording(bool enabled);
    void OnUploadCompleted(int videoId);
};

}  // namespace game
