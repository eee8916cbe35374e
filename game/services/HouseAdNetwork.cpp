/*
 * Simulates an advertising service on a clock that Update supplies. Loading a unit sets a due
 * time; a later Update decides whether it filled and calls its listener. Show then marks a banner
 * visible or hands a full-screen advert to the network, which holds the game's time scale at 0
 * until CloseShown restores it. The network has only weak references to its units, apart from the
 * one on the screen, so whoever creates a unit must hold it.
 */
#include "game/services/HouseAdNetwork.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Settings.h"

namespace game {
namespace {

// By value: a callback may replace the listener it came from.
void Call(std::function<void()> callback) {
    if (callback)
        callback();
}

// Both bounds are accepted. NaN fails the comparisons and so gives the fallback too.
double Within(double value, double low, double high, double fallback) {
    return value >= low && value <= high ? value : fallback;
}

}  // namespace

HouseAdSettings HouseAdSettings::FromSettings() {
    using engine::Settings;
    // Each member still holds its default when its setting is read, so a fillRate of 1.5 leaves it
    // at 1.
    HouseAdSettings s;
    s.loadSeconds = Within(Settings::GetDouble("ads.loadSeconds", s.loadSeconds), 0, 600,
                           s.loadSeconds);
    s.fillRate = Within(Settings::GetDouble("ads.fillRate", s.fillRate), 0, 1, s.fillRate);
    s.fail = Settings::GetBool("ads.fail", s.fail);
    // The lower bound of 1 matters to HouseAdView, which divides by this length to fill its ring.
    s.videoSeconds = Within(Settings::GetDouble("ads.videoSeconds", s.videoSeconds), 1, 600,
                            s.videoSeconds);
    return s;
}

HouseAdUnit::HouseAdUnit(HouseAdNetwork& network, AdFormat format, AdPosition position)
    : network_(&network), format_(format), position_(position) {}

void HouseAdUnit::Load() {
    // A repeated call during a load must not push the due time back.
    if (destroyed_ || loaded_ || loadEnds_)
        return;
    network_->StartLoad(*this);
}

void HouseAdUnit::Show() {
    if (destroyed_ || !loaded_)
        return;
    // These formats stay loaded, so they can be hidden and shown again without a new load.
    if (format_ == AdFormat::banner || format_ == AdFormat::nativeExpress) {
        visible_ = true;
        hidden_ = false;
        return;
    }
    network_->ShowFullScreen(*this);
}

void HouseAdUnit::Hide() {
    visible_ = false;
    // Remembered apart from visible_, so a banner hidden while still loading does not appear when
    // its load ends.
    hidden_ = true;
}

void HouseAdUnit::Destroy() {
    destroyed_ = true;
    loaded_ = false;
    visible_ = false;
    // Without a due time Update passes this unit over, and the emptied listener keeps later events
    // from reaching the owner.
    loadEnds_.reset();
    listener = {};
}

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings, unsigned seed)
    : settings_(settings), random_(seed) {}

HouseAdNetwork::~HouseAdNetwork() {
    // A unit can outlive the network it points to. Once destroyed, its Load and Show return before
    // they touch that pointer.
    for (const auto& weak : units_) {
        if (auto unit = weak.lock())
            unit->Destroy();
    }
}

void HouseAdNetwork::Initialize(std::string_view) {
    initialized_ = true;
}

std::shared_ptr<AdUnit> HouseAdNetwork::Create(AdFormat format, std::string,
                                               AdPosition position) {
    auto unit = std::make_shared<HouseAdUnit>(*this, format, position);
    std::erase_if(units_, [](const auto& weak) { return weak.expired(); });
    units_.push_back(unit);
    return unit;
}

void HouseAdNetwork::StartLoad(HouseAdUnit& unit) {
    // Counted from the time of the last Update. Even a load of 0 seconds reports only in a
    // following Update, never inside Load.
    unit.loadEnds_ = now_ + settings_.loadSeconds;
}

bool HouseAdNetwork::Fills() {
    if (settings_.fail || settings_.fillRate <= 0)
        return false;
    if (settings_.fillRate >= 1)
        return true;
    return std::uniform_real_distribution<double>(0, 1)(random_) < settings_.fillRate;
}

// Turns a plain reference into shared ownership by comparing addresses; null when the unit is not
// one of this network's.
std::shared_ptr<HouseAdUnit> HouseAdNetwork::Find(const HouseAdUnit& unit) const {
    for (const auto& weak : units_) {
        if (auto held = weak.lock(); held.get() == &unit)
            return held;
    }
    return nullptr;
}

void HouseAdNetwork::Update(double now) {
    // The clock never runs backwards, even if an earlier time is passed in.
    now_ = std::max(now_, now);
    // Callbacks may create, load or show adverts: take the due ones first.
    std::vector<std::shared_ptr<HouseAdUnit>> due;
    for (const auto& weak : units_) {
        auto unit = weak.lock();
        if (unit && unit->loadEnds_ && *unit->loadEnds_ <= now_)
            due.push_back(std::move(unit));
    }
    for (const auto& unit : due) {
        // Cleared before the callback, so a listener told of a failure can call Load again at
        // once.
        unit->loadEnds_.reset();
        unit->loaded_ = Fills();
        // Banners show themselves once loaded unless they were hidden.
        if (unit->loaded_ && unit->format_ == AdFormat::banner)
            unit->visible_ = !unit->hidden_;
        Call(unit->loaded_ ? unit->listener.loaded : unit->listener.failedToLoad);
    }
    if (showing_ && showing_->format_ == AdFormat::rewardedVideo && !rewarded_ &&
        now_ - shownAt_ >= settings_.videoSeconds) {
        // Set before the callback and reset only by the next full-screen show, so one showing
        // rewards at most once.
        rewarded_ = true;
        if (const auto rewarded = showing_->listener.rewarded)
            rewarded(1);
    }
}

void HouseAdNetwork::ShowFullScreen(HouseAdUnit& unit) {
    if (showing_)
        return;  // one full-screen advert at a time
    showing_ = Find(unit);
    if (!showing_)
        return;
    // A full-screen load is used up by one showing; the unit needs a new Load before the next.
    unit.loaded_ = false;
    shownAt_ = now_;
    rewarded_ = false;
    // As on a phone the game stands still behind the advert.
    pausedScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    Call(unit.listener.opened);
    if (unit.format_ == AdFormat::rewardedVideo)
        Call(unit.listener.started);
}

void HouseAdNetwork::CloseShown() {
    if (!showing_)
        return;
    // The slot is emptied before the callback runs, so a closed listener may already show another
    // advert. The local pointer keeps the unit alive until its callback returns.
    const std::shared_ptr<HouseAdUnit> closed = std::move(showing_);
    showing_.reset();
    engine::Time::SetTimeScale(pausedScale_);
    Call(closed->listener.closed);
}

double HouseAdNetwork::VideoRemaining() const {
    if (!showing_ || showing_->format_ != AdFormat::rewardedVideo)
        return 0;
    // A video of 10 seconds shown at 5 has 7 left at 8.
    return std::max(0.0, settings_.videoSeconds - (now_ - shownAt_));
}

std::vector<const HouseAdUnit*> HouseAdNetwork::VisibleBanners() const {
    std::vector<const HouseAdUnit*> banners;
    for (const auto& weak : units_) {
        if (auto unit = weak.lock(); unit && unit->visible_)
            banners.push_back(unit.get());
    }
    return banners;
}

}  // namespace game
