/*
 * Records drawn frames into a video file while the encoding runs on a worker thread. A post-render
 * hook queues the recording time of each captured frame, the capture's callback pairs that time
 * with the pixels, and OfferFrame thins the frames to the frame rate and queues copies as jobs.
 * The worker owns the encoder and takes jobs in order; a finish job closes the file. The queue,
 * file name, metadata and worker flags are shared under mutex_. Attach must come before
 * StartRecording, and Update has to run every frame to move the clock.
 */
#include "engine/platform/VideoRecorder.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/VideoEncoder.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

VideoRecorder* current = nullptr;
constexpr int kFramesPerSecond = 30;

// Nearest-pixel scaling of a frame into the picture, whatever their sizes.
void DrawScaled(const CapturedFrame& frame, PixelImage& target) {
    // The copying below relies on the stated size, so a frame whose buffer is not exactly width *
    // height * 4 bytes leaves the target as it was.
    if (frame.rgba.size() != static_cast<std::size_t>(frame.width) * frame.height * 4)
        return;
    for (int y = 0; y < target.height; ++y) {
        // Multiplying first, in 64 bits, keeps the precision without overflowing an int, and the
        // result stays below frame.height. Scaling 1080 rows to 270, row 269 reads row 1076.
        const int sy = static_cast<int>(static_cast<std::int64_t>(y) * frame.height / target.height);
        for (int x = 0; x < target.width; ++x) {
            const int sx = static_cast<int>(static_cast<std::int64_t>(x) * frame.width / target.width);
            const std::size_t from = (static_cast<std::size_t>(sy) * frame.width + sx) * 4;
            const std::size_t to = (static_cast<std::size_t>(y) * target.width + x) * 4;
            std::copy_n(frame.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        target.rgba.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    ++target.version;
}
// The limit bounds memory: eight waiting 1920x1080 frames of 8,294,400 bytes each come to about 66
// MB.
constexpr std::size_t kQueueLimit = 8;  // frames waiting for the encoder before one is dropped

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

VideoRecorder* VideoRecorder::Current() {
    return current;
}

void VideoRecorder::SetCurrent(VideoRecorder* recorder) {
    current = recorder;
}

// worker_ is the last member declared, so the mutex, queue and flags it uses are constructed
// before the thread starts.
VideoRecorder::VideoRecorder(std::filesystem::path folder)
    : folder_(std::move(folder)), worker_([this] { Worker(); }) {}

// The order matters: the running file is finished while the worker still lives, then the hook and
// the capture, whose callbacks use this object, go before the thread is told to quit and joined.
VideoRecorder::~VideoRecorder() {
    StopRecording();
    if (world_ && hook_)
        world_->RemovePostRenderHook(hook_);
    capture_.reset();
    {
        // Set under the lock, so the worker cannot miss the change between testing its condition
        // and going to sleep.
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
    if (current == this)
        current = nullptr;
}

void VideoRecorder::Attach(RenderWorld& world, GraphicsDevice& device, bool keepsPixels) {
    world_ = &world;
    ready_ = keepsPixels && !VideoEncoder::Extension().empty();
    readyReported_ = false;
    if (!ready_)
        return;
    capture_ = std::make_unique<FrameCapture>(world, device, [this](const CapturedFrame& frame) {
        if (frameTimes_.empty())
            return;
        // Times and frames are matched by position alone, so each frame takes one entry off the
        // front, even when OfferFrame then rejects it.
        const double at = frameTimes_.front();
        frameTimes_.pop_front();
        OfferFrame(frame, at);
    });
    // The time each captured frame was drawn at, in the order the capture hands them over.
    hook_ = world.AddPostRenderHook([this](GraphicsDevice&, int, int) {
        // A frame captured while paused gets -1 rather than no entry, or the frames after it would
        // take the wrong times.
        if (capture_ && capture_->capturing())
            frameTimes_.push_back(state_ == State::recording ? RecordingSeconds() : -1);
    });
}

void VideoRecorder::Update(double unscaledSeconds) {
    now_ = unscaledSeconds;
    if (!readyReported_) {
        readyReported_ = true;
        if (onReadyForRecording)
            onReadyForRecording(ready_);
    }
}

// Started at 10, paused at 14 and resumed at 17, the clock reads 20 - 10 - 3 = 7 at time 20. A
// pause is subtracted only once ResumeRecording has added it to the total.
double VideoRecorder::RecordingSeconds() const {
    return now_ - startedAt_ - pausedTotal_;
}

bool VideoRecorder::StartRecording() {
    if (!ready_ || state_ != State::idle)
        return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        Log::Warn("recording: cannot make ", folder_.string(), ": ", ec.message());
        return false;
    }
    {
        // The worker copies this name under the same lock. The encoder is opened with it only when
        // the first frame arrives.
        std::lock_guard lock(mutex_);
        pendingFile_ = folder_ / ("run-" + Stamp() + VideoEncoder::Extension());
    }
    state_ = State::recording;
    startedAt_ = now_;
    pausedTotal_ = 0;
    // Ticks start at 0, so -1 lets the very first frame through.
    lastTick_ = -1;
    frameTimes_.clear();
    if (capture_)
        capture_->Start();
    return true;
}

bool VideoRecorder::PauseRecording() {
    if (state_ != State::recording)
        return false;
    state_ = State::paused;
    pausedAt_ = now_;
    return true;
}

bool VideoRecorder::ResumeRecording() {
    if (state_ != State::paused)
        return false;
    pausedTotal_ += now_ - pausedAt_;
    state_ = State::recording;
    return true;
}

bool VideoRecorder::StopRecording() {
    if (state_ == State::idle)
        return false;
    if (capture_) {
        capture_->Stop();
        capture_->Flush();  // frames still in flight belong to this recording
    }
    state_ = State::idle;
    // Cleared only after the flush, because the frames it delivers still take their times from
    // this queue.
    frameTimes_.clear();
    FinishFile();
    return true;
}

void VideoRecorder::OfferFrame(const CapturedFrame& frame, double seconds) {
    if (seconds < 0 || frame.width < 1 || frame.height < 1)
        return;  // drawn while paused
    // This comes before the tick test, so a frame too close to the last kept one can still become
    // the thumbnail.
    if (wantThumbnail_) {
        wantThumbnail_ = false;
        thumbnail_ = frame.rgba;
        if (thumbnailTarget_)
            DrawScaled(frame, *thumbnailTarget_);
    }
    // Thirty a second: a frame is kept when it reaches the next tick of the recording clock.
    const auto tick = static_cast<std::int64_t>(std::floor(seconds * kFramesPerSecond + 1e-6));
    // At 60 frames a second, 0 s gives tick 0, 0.0167 s gives 0 again and is skipped, and 1/30 s
    // gives 1. The small addition above keeps rounding error from pushing a time on a tick
    // boundary down to the tick before.
    if (tick <= lastTick_)
        return;
    lastTick_ = tick;
    Job job;
    job.rgba = frame.rgba;
    job.width = frame.width;
    job.height = frame.height;
    job.millis = static_cast<std::int64_t>(std::llround(seconds * 1000));
    Push(std::move(job));
}

void VideoRecorder::Push(Job job) {
    {
        std::lock_guard lock(mutex_);
        // A finish job passes even when the queue is full, since without it the worker would not
        // close the file.
        if (!job.finish && jobs_.size() >= kQueueLimit) {
            ++dropped_;
            return;
        }
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void VideoRecorder::FinishFile() {
    Job finish;
    finish.finish = true;
    Push(std::move(finish));
    // The file is complete when Stop returns: a player may share it at once.
    std::unique_lock lock(mutex_);
    // busy_ covers the job already taken off the queue but still being encoded; an empty queue
    // alone does not mean the file is closed.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    lastFile_ = pendingFile_;
}

void VideoRecorder::Worker() {
    VideoEncoder encoder;
    std::map<std::string, std::string> metadata;
    std::filesystem::path file;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
        // Quitting waits for an empty queue, so jobs pushed earlier are still carried out.
        if (jobs_.empty() && quit_)
            break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Copied under the lock because encoding runs unlocked and SetMetadata may change the map
        // meanwhile. Only the copies made when the file is opened take effect, so metadata set
        // later has to wait for the next file.
        file = pendingFile_;
        metadata = metadata_;
        lock.unlock();
        if (job.finish) {
            encoder.Finish();
        } else {
            // The file's size is the first frame's: later frames are scaled to it.
            if (!encoder.isOpen())
                encoder.Open(file, job.width, job.height, metadata);
            if (encoder.Add(job.rgba.data(), job.width, job.height, job.millis)) {
                std::lock_guard count(mutex_);
                ++encoded_;
            }
        }
        lock.lock();
        busy_ = false;
        if (jobs_.empty())
            idle_.notify_all();
    }
    lock.unlock();
    encoder.Finish();
}

bool VideoRecorder::SetThumbnailTarget(std::shared_ptr<PixelImage> target) {
    // Checking the buffer size here lets DrawScaled write into the target without testing it
    // again.
    if (target && (target->width < 1 || target->height < 1 ||
                   target->rgba.size() != static_cast<std::size_t>(target->width) * target->height * 4))
        return false;
    thumbnailTarget_ = std::move(target);
    return true;
}

void VideoRecorder::TakeThumbnail() {
    wantThumbnail_ = true;
}

void VideoRecorder::SetMetadata(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    metadata_[key] = value;
}

bool VideoRecorder::ShowShareDialog() {
    if (lastFile_.empty())
        return false;
    App::SetRecordingsFolder(folder_);
    const bool opened = App::OpenURL(folder_.string());
    // The running count serves as the video id: 1 for the first share, 2 for the next, whether or
    // not the folder opened.
    ++uploads_;
    if (onUploadCompleted)
        onUploadCompleted(uploads_);
    return opened;
}

bool VideoRecorder::PlayLastRecording() {
    if (lastFile_.empty())
        return false;
    App::SetRecordingsFolder(folder_);
    return App::OpenURL(lastFile_.string());
}

}  // namespace engine
