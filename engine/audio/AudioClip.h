#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A decoded sound: 16-bit samples, mono or stereo, kept in memory.
class AudioClip {
public:
    /// Decodes a WAV or OGG file (anything libsndfile reads); null, with the reason logged,
    /// when the file is missing, unreadable or too long. More than two channels are mixed to one.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    /// A clip from interleaved samples of 1 or 2 channels; null for bad arguments.
    static std::shared_ptr<AudioClip> FromSamples(std::string name,
                                                  std::vector<std::int16_t> samples, int channels,
                                                  int sampleRate);

    /// The file name without its extension ("audioButton").
    const std::string& name() const { return name_; }
    /// Seconds at pitch 1.
    float length() const;
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const;
    /// Interleaved by channel.
    const std::vector<std::int16_t>& samples() const { return samples_; }

    /// Longest clip Load accepts, in seconds (music loops are far shorter).
    static constexpr double kMaxSeconds = 600;

    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_;
    int sampleRate_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
