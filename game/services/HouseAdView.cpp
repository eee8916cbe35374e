/*
 * Runs the house network and mirrors its state on the scene's panels. Awake builds the network and
 * publishes it as the current AdNetwork. Each Update advances it, handles the back key and then
 * calls Draw, which works out anew from the network which panels are on. OnDestroy closes a
 * running advert and withdraws the network.
 */
#include "game/services/HouseAdView.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

HouseAdView* current = nullptr;

// Touches the object only when its state differs, as Draw asks for the same state frame after
// frame.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object && object->activeSelf() != on)
        object->SetActive(on);
}

}  // namespace

HouseAdView* HouseAdView::Current() {
    return current;
}

void HouseAdView::Awake() {
    Configure(HouseAdSettings::FromSettings());
    current = this;
    RegisterOperation("ButtonCloseClick", [this] { ButtonCloseClick(); });
}

void HouseAdView::Configure(const HouseAdSettings& settings) {
    // An earlier network ends here and destroys its units, so holders of those units must create
    // new ones.
    network_ = std::make_unique<HouseAdNetwork>(settings);
    AdNetwork::SetCurrent(network_.get());
}

void HouseAdView::OnDestroy() {
    network_->CloseShown();  // gives the game its time back
    // Another network may have been made current since; that one stays.
    if (AdNetwork::Current() == network_.get())
        AdNetwork::SetCurrent(nullptr);
    if (current == this)
        current = nullptr;
}

void HouseAdView::Update() {
    // Unscaled time keeps running while a full-screen advert holds the time scale at 0; scaled
    // time would freeze the video.
    network_->Update(engine::Time::unscaledTime());
    // As on a phone, back closes the full-screen advert (a video closed so gives no reward).
    const bool back = engine::Input::backPressed() ||
                      engine::Input::GetButtonDown(engine::GamepadButton::B);
    if (back && network_->Showing()) {
        engine::Input::ConsumeBack();
        network_->CloseShown();
    }
    Draw();
}

void HouseAdView::ButtonCloseClick() {
    network_->CloseShown();
    // Drawn at once, so the closed panel does not wait for the next Update.
    Draw();
}

void HouseAdView::Draw() {
    const HouseAdUnit* shown = network_->Showing();
    Show(interstitialPanel, shown && shown->format() == AdFormat::interstitial);
    Show(videoPanel, shown && shown->format() == AdFormat::rewardedVideo);
    bool top = false, bottom = false;
    for (const HouseAdUnit* banner : network_->VisibleBanners()) {
        top = top || banner->position() == AdPosition::top;
        bottom = bottom || banner->position() == AdPosition::bottom;
    }
    // A full-screen advert covers the banners.
    Show(bannerTop, top && !shown);
    Show(bannerBottom, bottom && !shown);
    if (!shown || shown->format() != AdFormat::rewardedVideo)
        return;
    const double left = network_->VideoRemaining();
    // With 2.5 of 10 seconds left the ring is a quarter full and the label, rounded up, reads 3;
    // it reads 0 only once the video has run out.
    if (videoRing)
        videoRing->SetFillAmount(static_cast<float>(left / network_->settings().videoSeconds));
    if (videoSeconds)
        videoSeconds->SetText(std::to_string(static_cast<int>(std::ceil(left))));
}

}  // namespace game
