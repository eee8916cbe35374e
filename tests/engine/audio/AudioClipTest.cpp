/*
 * Checks how sound files and raw samples become clips. A tone is written with libsndfile into a
 * temporary folder, loaded back through the engine, and compared by name, shape, length and peak
 * level. Missing, malformed and empty files, as well as sample buffers of an impossible shape,
 * must give a null clip.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Writes `seconds` of a 440 Hz tone at half volume in every channel.
bool WriteTone(const std::filesystem::path& file, int format, int channels, int rate,
               double seconds) {
    // For writing, libsndfile needs the rate, channel count and format filled in before the file
    // is opened.
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!sf)
        return false;
    // The cast drops a partial frame: 0.25 s at 22050 Hz is 5512.5, so 5512 frames are written.
    // The length check below allows 0.01 s for this.
    const auto frames = static_cast<sf_count_t>(seconds * rate);
    // Samples are interleaved: channel c of frame f sits at f * channels + c.
    std::vector<float> data(static_cast<std::size_t>(frames) * channels);
    for (sf_count_t f = 0; f < frames; ++f) {
        const float v = 0.5f * static_cast<float>(std::sin(2 * M_PI * 440 * f / rate));
        for (int c = 0; c < channels; ++c)
            data[f * channels + c] = v;
    }
    const bool ok = sf_writef_float(sf, data.data(), frames) == frames;
    // Closing completes the file on disk, so it has to happen before the clip is loaded from it.
    sf_close(sf);
    return ok;
}

// Widening to int first lets the lowest sample, -32768, have a positive counterpart. Half of full
// scale, 32768, is the 16384 the test expects, and the margin there leaves room for lossy Vorbis
// coding.
int Peak(const AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples())
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

}  // namespace

TEST(AudioClip, LoadsWavAndOggWithTheirLength) {
    struct Case {
        const char* file;
        int format;
        int channels;
        int rate;
        double seconds;
        int expectChannels;
    };
    const Case cases[] = {
        {"audioButton.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 0.25, 1},
        {"audioBackgrond.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, 1.5, 2},
        {"surround.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 4, 48000, 0.1, 1},  // mixed to mono
    };
    TempDir dir;
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteTone(dir / c.file, c.format, c.channels, c.rate, c.seconds)) << c.file;
        auto clip = AudioClip::Load(dir / c.file);
        ASSERT_NE(clip, nullptr) << c.file;
        // The clip is named after the file without folder or extension, so "surround.wav" becomes
        // "surround".
        EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
        EXPECT_EQ(clip->channels(), c.expectChannels) << c.file;
        EXPECT_EQ(clip->sampleRate(), c.rate) << c.file;
        EXPECT_NEAR(clip->length(), c.seconds, 0.01) << c.file;
        // Half volume in, about half of full scale out: not silent, not clipped.
        EXPECT_NEAR(Peak(*clip), 16384, 1200) << c.file;
    }
}

TEST(AudioClip, UnreadableFilesGiveNoClip) {
    TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load.
    std::ofstream(dir / "noise.wav") << "RIFF this is not a wave file";
    std::ofstream(dir / "empty.ogg");
    EXPECT_EQ(AudioClip::Load(dir / "missing.wav"), nullptr);
    EXPECT_EQ(AudioClip::Load(dir / "noise.wav"), nullptr);
    EXPECT_EQ(AudioClip::Load(dir / "empty.ogg"), nullptr);
    EXPECT_EQ(AudioClip::Load(dir.path()), nullptr);  // a folder
}

TEST(AudioClip, FromSamplesChecksTheShape) {
    // 100 samples make 50 stereo frames. The refused ones are a count that does not divide by two
    // channels, a six-channel layout, and a rate of zero, which would leave the length undefined.
    EXPECT_NE(AudioClip::FromSamples("ok", std::vector<std::int16_t>(100), 2, 8000), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("odd", std::vector<std::int16_t>(101), 2, 8000), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("six", std::vector<std::int16_t>(60), 6, 8000), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("rate", std::vector<std::int16_t>(60), 1, 0), nullptr);
    // 8000 samples in two channels are 4000 frames, which last half a second at 8000 Hz.
    auto clip = AudioClip::FromSamples("half", std::vector<std::int16_t>(8000), 2, 8000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}
