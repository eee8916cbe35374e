/*
 * Checks each frame which advert is showing and presses its close button: a video when no time
 * remains, others from glanceSeconds on, 1.5 by default.
 */
#include "game/services/AdAutoClose.h"

#include "game/services/HouseAdView.h"

namespace game {

void AdAutoClose::Update() {
    HouseAdView* view = HouseAdView::Current();
    if (!view)
        return;
    const HouseAdUnit* shown = view->network().Showing();
    if (!shown)
        return;
    const bool video = shown->format() == AdFormat::rewardedVideo;
    const HouseAdNetwork& network = view->network();
    if (video ? network.VideoRemaining() <= 0 : network.ShownSeconds() >= glanceSeconds)
        view->ButtonCloseClick();
}

}  // namespace game
