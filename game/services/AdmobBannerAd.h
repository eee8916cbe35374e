#pragma once

#include "engine/core/Ref.h"
#include "game/services/BannerAd.h"

namespace engine {
class GameObject;
}

namespace game::Admob {

/// The menu banner at the top edge: shown only while the main menu's container is.
class BannerAd : public game::BannerAd {
public:
    engine::Ref<engine::GameObject> containGameMain;
    int show = 0;
    int hide = 0;

    void Update() override;

protected:
    AdPosition Edge() const override { return AdPosition::top; }
};

}  // namespace game::Admob
