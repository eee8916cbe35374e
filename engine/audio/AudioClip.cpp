/*
 * Makes clips of interleaved 16-bit samples, either from a file through libsndfile or from samples
 * in memory. Both factories check channels and sample rate before they construct a clip. The
 * constructor checks nothing, and frames() and length() divide by these values, so code that calls
 * it directly must pass both above zero.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxSampleRate = 384000;

// Clamping first keeps the result inside 16 bits: 1 gives 32767, -1 gives -32767 and 0.5 gives
// 16384. NaN and infinity become silence.
std::int16_t ToPcm16(float v) {
    if (!std::isfinite(v))
        return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

// Lets the unique_ptr in Load close the file on every return path.
struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels,
                     int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      sampleRate_(sampleRate) {}

std::int64_t AudioClip::frames() const {
    // A frame is one sample for each channel: 88200 stereo samples are 44100 frames, one second at
    // 44100 Hz.
    return static_cast<std::int64_t>(samples_.size()) / channels_;
}

float AudioClip::length() const {
    // Divides in double because a float holds whole numbers exactly only up to 16777216, about 380
    // s of frames at 44100 Hz.
    return static_cast<float>(static_cast<double>(frames()) / sampleRate_);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name,
                                                  std::vector<std::int16_t> samples, int channels,
                                                  int sampleRate) {
    // The channel tests come first so that the remainder never divides by zero. Five samples in
    // stereo are refused for their half frame; an empty vector passes and gives a clip of length
    // 0.
    if (channels < 1 || channels > 2 || sampleRate < 1 || sampleRate > kMaxSampleRate ||
        samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Error("Sound '", name, "': ", channels, " channels at ", sampleRate, " Hz with ",
                   samples.size(), " samples is not a clip (1 or 2 channels, whole frames).");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> sf(sf_open(file.c_str(), SFM_READ, &info));
    if (!sf) {
        // There is no handle after a failed open, so null asks libsndfile for the error of that
        // open.
        Log::Error("Sound '", file.string(), "' cannot be read: ", sf_strerror(nullptr));
        return nullptr;
    }
    if (info.channels < 1 || info.samplerate < 1 || info.samplerate > kMaxSampleRate ||
        info.frames < 0) {
        Log::Error("Sound '", file.string(), "' has an unusable format (", info.channels,
                   " channels, ", info.samplerate, " Hz).");
        return nullptr;
    }
    // Tested before the reserve below, so the frame count in a file's header can't ask for
    // unbounded memory. At 48000 Hz the limit is 28800000 frames.
    if (static_cast<double>(info.frames) / info.samplerate > kMaxSeconds) {
        Log::Error("Sound '", file.string(), "' is longer than ", kMaxSeconds,
                   " s; cut it or stream it.");
        return nullptr;
    }
    const int inChannels = info.channels;
    const int outChannels = inChannels <= 2 ? inChannels : 1;
    std::vector<float> block(4096 * static_cast<std::size_t>(inChannels));
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(info.frames) * outChannels);
    for (;;) {
        // Counts frames, not samples, hence the factor inChannels when indexing the block.
        const sf_count_t got = sf_readf_float(sf.get(), block.data(), 4096);
        if (got <= 0)
            break;
        for (sf_count_t f = 0; f < got; ++f) {
            const float* frame = &block[static_cast<std::size_t>(f) * inChannels];
            if (outChannels == inChannels) {
                for (int c = 0; c < inChannels; ++c)
                    samples.push_back(ToPcm16(frame[c]));
            } else {
                float sum = 0;
                for (int c = 0; c < inChannels; ++c)
                    sum += frame[c];
                // The average, unlike the plain sum, stays within -1..1 when the channels do: six
                // channels at 0.5 give 0.5, not 3.
                samples.push_back(ToPcm16(sum / static_cast<float>(inChannels)));
            }
        }
    }
    // The loop ends the same way at the end of the file and on a read error; this tells them
    // apart, so a damaged file gives null instead of a shortened clip.
    if (sf_error(sf.get()) != SF_ERR_NO_ERROR) {
        Log::Error("Sound '", file.string(), "' is damaged: ", sf_strerror(sf.get()));
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), std::move(samples), outChannels,
                                       info.samplerate);
}

}  // namespace engine
