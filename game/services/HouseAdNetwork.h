#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/services/AdNetwork.h"

namespace game {

/// How the house network behaves: the `ads.*` settings.
struct HouseAdSettings {
    double loadSeconds = 1;   ///< unscaled seconds a load takes
    double fillRate = 1;      ///< share of loads that bring an advert, 0..1
    bool fail = false;        ///< every load fails (no network)
    double videoSeconds = 10; ///< length of a rewarded video
    /// Reads `ads.loadSeconds`, `ads.fillRate`, `ads.fail`, `ads.videoSeconds`; values out of
    /// range fall back to the defaults.
    static HouseAdSettings FromSettings();
};

class HouseAdNetwork;

/// An advert of the house network.
class HouseAdUnit final : public AdUnit {
public:
    HouseAdUnit(HouseAdNetwork& network, AdFormat format, AdPosition position);
    void Load() override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    void Hide() override;
    void Destroy() override;

    AdFormat format() const { return format_; }
    AdPosition position() const { return position_; }
    /// A banner on the screen.
    bool visible() const { return visible_; }
    bool loading() const { return loadEnds_.has_value(); }

private:
    friend class HouseAdNetwork;
    HouseAdNetwork* network_;
    AdFormat format_;
    AdPosition position_;
    std::optional<double> loadEnds_;
    bool loaded_ = false;
    bool visible_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

/// Our own advertising network: adverts the game draws itself, with a real load, show and
/// reward cycle. Time is what Update is given (unscaled seconds), so tests drive it.
class HouseAdNetwork final : public AdNetwork {
public:
    explicit HouseAdNetwork(HouseAdSettings settings = {}, unsigned seed = 1);
    /// Adverts still held elsewhere end with it.
    ~HouseAdNetwork() override;
    HouseAdNetwork(const HouseAdNetwork&) = delete;
    HouseAdNetwork& operator=(const HouseAdNetwork&) = delete;

    void Initialize(std::string_view appId) override;
    std::shared_ptr<AdUnit> Create(AdFormat format, std::string unitId,
                                   AdPosition position) override;

    /// Advances loads and the playing video to `now`, delivering their callbacks.
    void Update(double now);
    /// The full-screen advert on the screen, or null.
    const HouseAdUnit* Showing() const { return showing_.get(); }
    /// The banners on the screen.
    std::vector<const HouseAdUnit*> VisibleBanners() const;
    /// Seconds the playing video still runs (0 when none or done).
    double VideoRemaining() const;
    /// Seconds the advert on the screen has been up.
    double ShownSeconds() const { return showing_ ? now_ - shownAt_ : 0; }
    /// The player's close: a video closed before its end grants nothing.
    void CloseShown();
    const HouseAdSettings& settings() const { return settings_; }
    bool initialized() const { return initialized_; }

private:
    friend class HouseAdUnit;
    void StartLoad(HouseAdUnit& unit);
    void ShowFullScreen(HouseAdUnit& unit);
    bool Fills();
    std::shared_ptr<HouseAdUnit> Find(const HouseAdUnit& unit) const;

    HouseAdSettings settings_;
    std::mt19937 random_;
    double now_ = 0;
    bool initialized_ = false;
    std::vector<std::weak_ptr<HouseAdUnit>> units_;
    std::shared_ptr<HouseAdUnit> showing_;  // kept alive while on the screen
    double shownAt_ = 0;
    bool rewarded_ = false;
    float pausedScale_ = 1;
};

}  // namespace game
