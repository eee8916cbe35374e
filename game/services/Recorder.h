#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
struct PixelImage;
}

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
    /// Makes the picture the thumbnail target: the next thumbnail is drawn into it, scaled to
    /// its size. It must be a 2D picture (a width, a height and their pixels); false otherwise.
    bool SetThumbnail(std::shared_ptr<engine::PixelImage> texture);

    void OnReadyForRecording(bool enabled);
    void OnUploadCompleted(int videoId);
};

}  // namespace game
