#include "game/online/SendViewEnemyNew.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/RoomService.h"
#include "engine/render/JpegCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "game/online/RaceStats.h"
#include "game/state/Modules.h"

namespace game {

namespace {

std::shared_ptr<engine::PixelImage> Blank(int width, int height) {
    auto image = std::make_shared<engine::PixelImage>();
    image->width = width;
    image->height = height;
    image->rgba.assign(std::size_t(width) * height * 4, 255);
    return image;
}

}  // namespace

void SendViewEnemyNew::CallStart() {
    statusSend = false;
    rectImage = {0, 0, float(widthImage), float(heighImage)};
    auto texture = Blank(widthImage, heighImage);
    if (isWriting) {
        sendImage = texture;
        InvokeRepeating("UpdateSendImage", 0.1f, 0.1f, [this] { UpdateSendImage(); });
    } else {
        receiveImage = texture;
    }
}

int SendViewEnemyNew::RoundTrip() const {
    auto* rooms = scene().FindService<engine::net::RoomService>();
    return rooms ? int(rooms->client().roundTripTime()) : 0;
}

void SendViewEnemyNew::UpdateSendImage() {
    if (!Modules::startViewOnline || RoundTrip() > maxPing || !sendImage)
        return;
    std::vector<std::uint8_t> rgb;
    if (myRender && myRender->width() >= widthImage && myRender->height() >= heighImage) {
        const auto all = myRender->ReadPixels();
        rgb.resize(std::size_t(widthImage) * heighImage * 3);
        for (int y = 0; y < heighImage; ++y)
            std::copy_n(all.begin() + std::size_t(y) * myRender->width() * 3, widthImage * 3,
                        rgb.begin() + std::size_t(y) * widthImage * 3);
    } else {
        rgb.assign(std::size_t(widthImage) * heighImage * 3, 0);  // no camera yet: a black frame
    }
    auto& pixels = sendImage->rgba;
    for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            pixels[i * 4 + c] = rgb[i * 3 + c];
    sendImage->version += 1;
    byteImage = engine::JpegCodec::EncodeRGB(rgb, widthImage, heighImage);
    statusSend = !byteImage.empty();
}

void SendViewEnemyNew::WriteStream(std::vector<std::string>& items) {
    if (!Modules::startViewOnline || !statusSend)
        return;
    statusSend = false;
    items.push_back(byteImage);
    RaceStats::viewSent += 1;
}

void SendViewEnemyNew::ReadStream(const std::vector<std::string>& items) {
    if (!Modules::startViewOnline || !myImage || items.empty() || !receiveImage)
        return;
    byteImage = items.front();
    const engine::JpegLimits limits{kMaxFrameBytes, widthImage, heighImage, true};
    const std::string why = engine::JpegCodec::Decode(byteImage, limits, *receiveImage);
    if (!why.empty()) {
        // The last good picture stays on screen.
        RaceStats::viewRejected += 1;
        if (RaceStats::viewRejected == 1)
            engine::Log::Warn("race: refused the opponent's view frame: ", why);
        return;
    }
    RaceStats::viewShown += 1;
    myImage->SetSprite(engine::Sprite::Whole(receiveImage));
}

}  // namespace game
