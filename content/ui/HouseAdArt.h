#pragma once

namespace engine {
class Scene;
}

namespace game {
class PageMainGame;
}

namespace content {

/// The house adverts' canvas above every dialog (interstitial poster, rewarded video, menu
/// banner) and the object "AdsManager" with the ad components; call after the main page is
/// built. With `autoplay` the built-in player closes adverts.
void BuildHouseAds(engine::Scene& scene, game::PageMainGame& page, bool autoplay);

}  // namespace content
