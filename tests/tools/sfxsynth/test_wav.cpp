// WAV writer: header fields and sample encoding.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "recipe.h"
#include "render.h"
#include "wav.h"

namespace sfx {
namespace {

// Reads four bytes, lowest first. The top byte is cast before its shift because it would otherwise
// be promoted to int, where a value of 128 or more shifted by 24 does not fit. There is no bounds
// check, so callers must make sure the buffer is long enough.
uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t u16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
std::string tag(const std::vector<uint8_t>& b, size_t at) {
    return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
}

TEST(Wav, HeaderFieldsOfARenderedBuffer) {
    const Recipe r = parseRecipe("sound t\nlayer\n  wave sine\n  freq 440\n  dur 0.05\n", "inline");
    const std::vector<float> samples = renderRecipe(r);
    ASSERT_FALSE(samples.empty());
    const auto bytes = encodeWav16(samples, 44100);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);

    // ASSERT stops the test here on a wrong size, before the fixed offsets below are read. The 44
    // bytes are 12 for RIFF, 24 for the fmt chunk and 8 for the data chunk's header.
    ASSERT_EQ(bytes.size(), 44u + dataBytes);
    EXPECT_EQ(tag(bytes, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36, plus the data.
    EXPECT_EQ(u32(bytes, 4), 36u + dataBytes);
    EXPECT_EQ(tag(bytes, 8), "WAVE");
    EXPECT_EQ(tag(bytes, 12), "fmt ");
    EXPECT_EQ(u32(bytes, 16), 16u);     // fmt chunk size
    EXPECT_EQ(u16(bytes, 20), 1u);      // PCM
    EXPECT_EQ(u16(bytes, 22), 1u);      // mono
    EXPECT_EQ(u32(bytes, 24), 44100u);  // sample rate
    EXPECT_EQ(u32(bytes, 28), 88200u);  // byte rate
    EXPECT_EQ(u16(bytes, 32), 2u);      // block align
    EXPECT_EQ(u16(bytes, 34), 16u);     // bits per sample
    EXPECT_EQ(tag(bytes, 36), "data");
    EXPECT_EQ(u32(bytes, 40), dataBytes);
}

TEST(Wav, SamplesAreLittleEndianRoundedAndClamped) {
    const auto bytes = encodeWav16({0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 3.0f, -3.0f}, 22050);
    EXPECT_EQ(u32(bytes, 24), 22050u);
    EXPECT_EQ(u32(bytes, 28), 44100u);
    // The cast brings the sign back: 0xC000 reads as 49152 unsigned and as -16384 here.
    auto sample = [&](size_t i) { return static_cast<int16_t>(u16(bytes, 44 + 2 * i)); };
    EXPECT_EQ(sample(0), 0);
    EXPECT_EQ(sample(1), 16384);  // 0.5 * 32767 = 16383.5 rounds away from zero
    EXPECT_EQ(sample(2), -16384);
    EXPECT_EQ(sample(3), 32767);
    // Scaling by 32767 on both sides keeps the range symmetric, so -32768 is not produced even by
    // the clamped -3.0.
    EXPECT_EQ(sample(4), -32767);
    EXPECT_EQ(sample(5), 32767);
    EXPECT_EQ(sample(6), -32767);
}

TEST(Wav, WritesTheEncodedBytesToAFile) {
    const std::vector<float> samples = {0.1f, -0.2f, 0.3f};
    const auto path = std::filesystem::temp_directory_path() / "sfxsynth_test_wav.wav";
    ASSERT_TRUE(writeWav16(path.string(), samples, 44100));
    std::ifstream f(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<uint8_t> onDisk((std::istreambuf_iterator<char>(f)),
                                      std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk, encodeWav16(samples, 44100));
    std::filesystem::remove(path);
    // A missing parent folder is reported as false; the writer neither creates it nor throws.
    EXPECT_FALSE(writeWav16("/nonexistent-dir/x.wav", samples, 44100));
}

}  // namespace
}  // namespace sfx
