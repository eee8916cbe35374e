/*
 * Checks that JPEG decoding keeps to limits on bytes, width and height, and that a refused file
 * leaves the picture decoded before it unchanged. Most test files come from the codec's own
 * encoder, some of them then cut, padded or given a false size. The same limits type serves two
 * rules, an exact size for frames and a largest size for avatars.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/JpegCodec.h"

namespace {

using engine::JpegCodec;
using engine::JpegLimits;
using engine::PixelImage;

std::string Picture(int width, int height, int quality = 75) {
    std::vector<std::uint8_t> rgb(std::size_t(width) * height * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<std::uint8_t>((i * 7919) % 251);  // noise compresses badly
    return JpegCodec::EncodeRGB(rgb, width, height, quality);
}

// A picture whose header claims width × height but carries no image data.
std::string HeaderClaiming(int width, int height) {
    std::string jpeg = Picture(8, 8);
    // The frame header (SOF0) holds height then width, big-endian, after its length and precision.
    const auto sof = jpeg.find("\xFF\xC0");
    // Two marker bytes, two of length and one of precision put the height at offset 5. 4000 is
    // 0x0FA0, stored as 0F then A0.
    jpeg[sof + 5] = char(height >> 8), jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8), jpeg[sof + 8] = char(width & 0xFF);
    return jpeg.substr(0, jpeg.find("\xFF\xDA"));  // nothing after the headers
}

// The last value asks for exactly 60 by 80 rather than at most that.
const JpegLimits kFrame{8 * 1024, 60, 80, true};

TEST(JpegCodec, AFrameOfTheRightSizeDecodesIntoTheGivenPicture) {
    const std::string jpeg = Picture(60, 80, 50);
    ASSERT_FALSE(jpeg.empty());
    PixelImage image;
    EXPECT_EQ(JpegCodec::Decode(jpeg, kFrame, image), "");
    EXPECT_EQ(image.width, 60);
    EXPECT_EQ(image.height, 80);
    EXPECT_EQ(image.rgba.size(), 60u * 80 * 4);
    EXPECT_EQ(image.version, 1u);
}

TEST(JpegCodec, BadFramesAreRefusedAndLeaveTheLastPictureWhole) {
    std::string big = Picture(60, 80, 100);
    big.resize(9 * 1024, '\0');  // padded after its end, or cut: too large either way
    const std::string good = Picture(60, 80, 50);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"61x80", Picture(61, 80, 50)},
        {"4000x4000 header", HeaderClaiming(4000, 4000)},
        {"9 KiB", big},
        {"not a JPEG", std::string(600, 'x')},
    };
    for (const auto& c : cases) {
        // Each case starts from a new image with one good decode, so version 1 afterwards shows
        // that the refusal was not counted as a new picture.
        PixelImage image;
        ASSERT_EQ(JpegCodec::Decode(good, kFrame, image), "");
        const auto before = image.rgba;
        EXPECT_NE(JpegCodec::Decode(c.bytes, kFrame, image), "") << c.name;
        EXPECT_EQ(image.rgba, before) << c.name;
        EXPECT_EQ(image.width, 60) << c.name;
        EXPECT_EQ(image.version, 1u) << c.name;
    }
}

TEST(JpegCodec, AnAvatarMayBeSmallerButNotLargerThanItsLimit) {
    const JpegLimits avatar{32 * 1024, 128, 128, false};
    PixelImage image;
    EXPECT_EQ(JpegCodec::Decode(Picture(64, 100), avatar, image), "");
    EXPECT_EQ(image.width, 64);
    // One column too wide, with the height just at its limit, so the width alone breaks the size
    // rule.
    EXPECT_NE(JpegCodec::Decode(Picture(129, 128), avatar, image), "");
    EXPECT_NE(JpegCodec::Decode(HeaderClaiming(4000, 4000), avatar, image), "");
    EXPECT_EQ(image.width, 64);
}

}  // namespace
