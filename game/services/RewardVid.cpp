/*
 * Keeps one rewarded video in stock and reports its outcome through the static skis. The first
 * OnEnable creates the unit and requests a load, and closing a video requests the next.
 */
#include "game/services/RewardVid.h"

#include "engine/core/Ref.h"
#include "engine/platform/Settings.h"

namespace game {

void RewardVid::OnEnable() {
    // OnEnable can run again after the object was switched off; a second pass would replace the
    // unit.
    if (started_)
        return;
    started_ = true;
    APP_ID = engine::Settings::GetString("ads.appId", "house-app");
    AdNetwork* network = AdNetwork::Current();
    if (!network)
        return;
    network->Initialize(APP_ID);
    rewardBasedVideo = network->Create(
        AdFormat::rewardedVideo, engine::Settings::GetString("ads.rewardUnit", "house-reward"),
        AdPosition::middle);
    rewardBasedVideo->listener.rewarded = [](int amount) {
        if (amount > 0)
            skis = true;
    };
    rewardBasedVideo->listener.closed = [self = engine::Ref<RewardVid>(this)] {
        if (self)
            self->RequestRewardBasedVideo();
    };
    RequestRewardBasedVideo();
}

void RewardVid::OnDestroy() {
    if (rewardBasedVideo)
        rewardBasedVideo->Destroy();
}

void RewardVid::RequestRewardBasedVideo() {
    if (rewardBasedVideo)
        rewardBasedVideo->Load();
}

void RewardVid::Load() {
    RequestRewardBasedVideo();
}

void RewardVid::Show() {
    // Cleared even when no video is loaded, so an earlier reward cannot count for this request.
    skis = false;
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded())
        rewardBasedVideo->Show();
}

}  // namespace game
