#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// Writes RGBA frames into a video file: WebM with VP9, else WebM with VP8, else MP4 with
/// H.264, by the encoders the FFmpeg libraries offer. Not thread-safe: one thread uses it.
class VideoEncoder {
public:
    VideoEncoder();
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    /// The file name ending of the best encoder there is (".webm", ".mp4"); empty when none.
    static std::string Extension();

    /// Starts a file of `width` × `height` (even sizes; odd ones are rounded down) with the
    /// metadata entries; false (nothing kept open) when it cannot.
    bool Open(const std::filesystem::path& file, int width, int height,
              const std::map<std::string, std::string>& metadata = {});
    /// Adds a frame (rows top to bottom, any size: scaled to the file's) at `millis` from the
    /// start; a time not after the last frame's is dropped.
    bool Add(const std::uint8_t* rgba, int width, int height, std::int64_t millis);
    /// Writes what is pending and the file's end; the file is complete after it.
    void Finish();
    bool isOpen() const;
    int width() const;
    int height() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
