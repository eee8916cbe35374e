#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class FrameCapture;
class GraphicsDevice;
struct PixelImage;
class RenderWorld;
struct CapturedFrame;

/// The gameplay recording service: reads the drawn frames back, keeps 30 a second and encodes
/// them on a worker thread into a video file in its folder. Timestamps are unscaled game time
/// less the paused spans. Not ready without an encoder or with a device that keeps no pixels.
class VideoRecorder {
public:
    /// Files go to `folder` (made on the first recording).
    explicit VideoRecorder(std::filesystem::path folder);
    /// Finishes the file of a running recording.
    ~VideoRecorder();
    VideoRecorder(const VideoRecorder&) = delete;
    VideoRecorder& operator=(const VideoRecorder&) = delete;

    /// Hooks into the frames drawn on `device`; `keepsPixels` false (the null device) leaves
    /// the recorder not ready. Reports readiness to `onReadyForRecording` at the next Update.
    void Attach(RenderWorld& world, GraphicsDevice& device, bool keepsPixels);
    bool ready() const { return ready_; }

    std::function<void(bool enabled)> onReadyForRecording;
    std::function<void(int videoId)> onUploadCompleted;

    /// The recording clock: unscaled seconds, read once a frame by Update.
    void Update(double unscaledSeconds);

    bool StartRecording();
    bool StopRecording();
    bool PauseRecording();
    bool ResumeRecording();
    bool IsRecording() const { return state_ == State::recording; }
    bool IsPaused() const { return state_ == State::paused; }
    /// Keeps the next frame as the thumbnail picture (RGBA, its size).
    void TakeThumbnail();
    /// A picture the thumbnails are also drawn into, scaled to its size (a sprite shows it);
    /// null: none. Pictures without a width and a height are refused.
    bool SetThumbnailTarget(std::shared_ptr<PixelImage> target);
    const std::shared_ptr<PixelImage>& thumbnailTarget() const { return thumbnailTarget_; }
    /// Metadata written into the next file.
    void SetMetadata(const std::string& key, const std::string& value);
    /// Shares the last recording: opens the recordings folder and reports the upload done.
    bool ShowShareDialog();
    /// Opens the last recording with the desktop's opener.
    bool PlayLastRecording();

    const std::filesystem::path& lastFile() const { return lastFile_; }
    const std::filesystem::path& folder() const { return folder_; }
    /// Frames kept while recording that the encoder could not take in time.
    std::int64_t framesDropped() const { return dropped_; }
    std::int64_t framesEncoded() const { return encoded_; }
    const std::vector<std::uint8_t>& thumbnail() const { return thumbnail_; }

    /// Hands a read-back frame over as if it had been drawn at `seconds` of the recording
    /// clock (the capture's sink; benchmarks feed it too).
    void OfferFrame(const CapturedFrame& frame, double seconds);

    /// The recorder of the running program, or null.
    static VideoRecorder* Current();
    static void SetCurrent(VideoRecorder* recorder);

private:
    enum class State { idle, recording, paused };
    struct Job {
        std::vector<std::uint8_t> rgba;
        int width = 0, height = 0;
        std::int64_t millis = 0;
        bool finish = false;  // closes the file
    };
    void Worker();
    void Push(Job job);
    void FinishFile();
    double RecordingSeconds() const;

    std::filesystem::path folder_, lastFile_;
    std::unique_ptr<FrameCapture> capture_;
    RenderWorld* world_ = nullptr;
    int hook_ = 0;
    bool ready_ = false;
    bool readyReported_ = false;
    State state_ = State::idle;
    double now_ = 0;
    double startedAt_ = 0, pausedTotal_ = 0, pausedAt_ = 0;
    std::deque<double> frameTimes_;  // recording time of each frame in the capture's pipe
    std::int64_t lastTick_ = -1;
    bool wantThumbnail_ = false;
    std::vector<std::uint8_t> thumbnail_;
    std::shared_ptr<PixelImage> thumbnailTarget_;
    std::map<std::string, std::string> metadata_;
    int uploads_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool quit_ = false;
    std::filesystem::path pendingFile_;
    std::int64_t dropped_ = 0;
    std::int64_t encoded_ = 0;
    std::thread worker_;
};

}  // namespace engine
