#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/HouseAdNetwork.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// Draws the house network's adverts above every dialog and owns the network while the scene
/// lives: the full-screen interstitial and video with their close buttons, and the banners.
class HouseAdView : public engine::Component {
public:
    engine::Ref<engine::GameObject> interstitialPanel, videoPanel, bannerTop, bannerBottom;
    /// The video's countdown: a ring that empties and the seconds left.
    engine::Ref<engine::Image> videoRing;
    engine::Ref<engine::Text> videoSeconds;

    /// Before the dialogs, so the back key that closes an advert closes nothing under it.
    int ExecutionOrder() const override { return -900; }
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    /// The close cross of the advert on the screen.
    void ButtonCloseClick();

    HouseAdNetwork& network() { return *network_; }
    /// The network the scene shows, or null.
    static HouseAdView* Current();

    /// Replaces the network's behaviour (tests, before anything loads).
    void Configure(const HouseAdSettings& settings);

private:
    void Draw();
    std::unique_ptr<HouseAdNetwork> network_;
};

}  // namespace game
