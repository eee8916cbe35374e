#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/services/AdNetwork.h"

namespace game {

/// The rewarded video of the free-key and free-board dialogs, on the object "AdsManager".
class RewardVid : public engine::Component {
public:
    std::shared_ptr<AdUnit> rewardBasedVideo;
    std::string APP_ID;
    /// The last shown video was watched to the end with a reward.
    static inline bool skis = false;

    void OnEnable() override;
    void OnDestroy() override;
    void RequestRewardBasedVideo();
    void Load();
    /// Clears `skis`, then shows the video when one is loaded.
    void Show();

private:
    bool started_ = false;
};

}  // namespace game
