#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList2D.h"

namespace engine {
class Image;
class RenderTexture;
}  // namespace engine

namespace game {

/// The older opponent-view sender: captures like SendViewEnemyNew but sends each frame as the
/// remote call "SendImage" to every player, itself included, instead of through the stream.
class SendViewEnemy : public engine::Component {
public:
    std::shared_ptr<engine::RenderTexture> myRender;
    engine::Ref<engine::Image> myImage;
    int widthImage = 60, heighImage = 80;
    int maxPing = 500;
    std::shared_ptr<engine::PixelImage> sendImage, receiveImage;

    void UpdateSendImage();
    /// The remote call's receiver; only the view's owner may send its picture.
    void SendImage(std::int32_t sender, const std::string& jpeg);

    void OnEnable() override;

private:
    bool made_ = false;
};

}  // namespace game
