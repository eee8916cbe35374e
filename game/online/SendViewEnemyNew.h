#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList2D.h"

namespace engine {
class Image;
class RenderTexture;
}  // namespace engine

namespace game {

/// One picture stream of the race, on "PreSyncServer" or "PreSyncClient": the owner's copy
/// captures its view every 0.1 s and writes the JPEG as the next tick's one item; the other copy
/// checks and decodes what arrives into the live image.
class SendViewEnemyNew : public engine::Component {
public:
    std::shared_ptr<engine::RenderTexture> myRender;
    engine::Ref<engine::Image> myImage;
    int widthImage = 60, heighImage = 80;
    bool isWriting = true;
    /// Milliseconds of round trip above which nothing is captured.
    int maxPing = 500;
    std::shared_ptr<engine::PixelImage> sendImage, receiveImage;
    std::string byteImage;
    bool statusSend = false;
    engine::Vector4 rectImage{0, 0, 60, 80};

    void CallStart();
    void UpdateSendImage();
    /// The owner's tick: the new frame as the only item, or nothing.
    void WriteStream(std::vector<std::string>& items);
    /// The other copy's tick: checks, decodes and shows one item.
    void ReadStream(const std::vector<std::string>& items);
};

}  // namespace game
