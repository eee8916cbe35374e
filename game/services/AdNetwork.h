#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game {

/// The kinds of advert a network serves.
enum class AdFormat { banner, interstitial, rewardedVideo, nativeExpress };

/// Where a banner sits on the screen.
enum class AdPosition { top, bottom, middle };

/// What an advert reports back, on the main thread; an empty entry is not called.
struct AdListener {
    std::function<void()> loaded, failedToLoad, opened, closed, leftApplication;
    /// Rewarded videos only: the video began to play.
    std::function<void()> started;
    /// Rewarded videos only: watched to the end; the amount of the reward.
    std::function<void(int amount)> rewarded;
};

/// One advert object of a network: loaded once, shown once (banners stay until hidden).
class AdUnit {
public:
    virtual ~AdUnit() = default;
    /// Starts a load unless one is running or done.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows a loaded advert; does nothing otherwise.
    virtual void Show() = 0;
    /// Banners: takes it off the screen, kept loaded.
    virtual void Hide() = 0;
    /// Ends it: no further callbacks.
    virtual void Destroy() = 0;

    AdListener listener;
};

/// An advertising network: makes the advert objects the game's ad components hold.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    /// Starts the network for an application identifier (a setting; never shown).
    virtual void Initialize(std::string_view appId) = 0;
    virtual std::shared_ptr<AdUnit> Create(AdFormat format, std::string unitId,
                                           AdPosition position = AdPosition::top) = 0;

    /// The network the ad components use; null when the game runs without one.
    static AdNetwork* Current();
    /// Installs the network (null removes it); the caller keeps ownership.
    static void SetCurrent(AdNetwork* network);
};

}  // namespace game
