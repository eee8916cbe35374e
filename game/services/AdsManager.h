#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

namespace Admob {
class InterAd;
}

/// The object "AdsManager": starts the network and shows an interstitial after a crash.
class AdsManager : public engine::Component {
public:
    std::string TAG = "AdsManager: ";
    int time = 20;
    engine::Ref<Admob::InterAd> interAd;
    std::string APP_ID, gameId;
    static inline int game_over_times = 0;
    static inline std::string lastInterDate;

    void Awake() override;
    void OnEnable() override;
    void Load();
    /// Every time the save-me dialog opens.
    void ShowGameOver();

private:
    bool enabledOnce_ = false;
};

}  // namespace game
