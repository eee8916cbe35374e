/*
 * Declares a banner component whose screen edge a subclass picks by overriding Edge, while
 * requesting, listening and cleanup stay shared.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/services/AdNetwork.h"

namespace game {

/// A banner at the bottom edge, shown once loaded.
class BannerAd : public engine::Component {
public:
    std::string APP_ID;
    std::shared_ptr<AdUnit> bannerView;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RequestBanner();
    void Display_Banner();

protected:
    virtual AdPosition Edge() const { return AdPosition::bottom; }

private:
    void Listen(bool on);
    // Not cleared again, so a component replaces a failed banner once at most.
    bool retried_ = false;
};

}  // namespace game
