/*
 * Turns a rendered view into a small JPEG for the other player, and a received JPEG back into
 * pixels. Capture crops the target into the sender's own RGBA picture and encodes the same pixels,
 * while Receive decodes under size limits and tallies each outcome in RaceStats. Both ends must
 * use the same width and height, or frames are refused.
 */
#include "game/online/ViewFrame.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/RoomService.h"
#include "engine/render/JpegCodec.h"
#include "engine/render/RenderTexture.h"
#include "game/online/RaceStats.h"

namespace game::view_frame {

namespace {
constexpr std::size_t kMaxFrameBytes = 8 * 1024;
}

int RoundTrip(const engine::Scene& scene) {
    auto* rooms = scene.FindService<engine::net::RoomService>();
    return rooms ? int(rooms->client().roundTripTime()) : 0;
}

std::shared_ptr<engine::PixelImage> Blank(int width, int height) {
    auto image = std::make_shared<engine::PixelImage>();
    image->width = width;
    image->height = height;
    image->rgba.assign(std::size_t(width) * height * 4, 255);
    return image;
}

std::string Capture(const engine::RenderTexture* render, int width, int height,
                    engine::PixelImage& into) {
    // Zero-filled, so a missing target, or one smaller than the crop in either direction, still
    // gives a full-size black frame.
    std::vector<std::uint8_t> rgb(std::size_t(width) * height * 3, 0);
    if (render && render->width() >= width && render->height() >= height) {
        const auto all = render->ReadPixels();
        // Rows are copied singly because the source stride is the target's full width: for a crop
        // 60 wide from a target 200 wide, row 2 starts at source byte 1200 and result byte 360.
        for (int y = 0; y < height; ++y)
            std::copy_n(all.begin() + std::size_t(y) * render->width() * 3, width * 3,
                        rgb.begin() + std::size_t(y) * width * 3);
    }
    into.width = width;
    into.height = height;
    into.rgba.resize(std::size_t(width) * height * 4);
    for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
        for (int c = 0; c < 3; ++c)
            into.rgba[i * 4 + c] = rgb[i * 3 + c];
        into.rgba[i * 4 + 3] = 255;
    }
    into.version += 1;
    return engine::JpegCodec::EncodeRGB(rgb, width, height);
}

bool Receive(const std::string& jpeg, int width, int height, engine::PixelImage& into) {
    const engine::JpegLimits limits{kMaxFrameBytes, width, height, true};
    const std::string why = engine::JpegCodec::Decode(jpeg, limits, into);
    if (!why.empty()) {
        RaceStats::viewRejected += 1;
        // Logs just the refusal that brings the counter to 1, so a run of bad frames does not
        // flood the log.
        if (RaceStats::viewRejected == 1)
            engine::Log::Warn("race: refused the opponent's view frame: ", why);
        return false;
    }
    RaceStats::viewShown += 1;
    return true;
}

}  // namespace game::view_frame
