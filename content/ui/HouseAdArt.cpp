/*
 * Draws the game's own adverts from flat blocks, icons and labels, and sets up the objects that
 * run them. BuildHouseAds makes the canvas and its HouseAdView first, because the poster and video
 * builders bind their close buttons to that view and the video also hands it the countdown's ring
 * and number. The view then holds the four finished panels, which all start hidden. Street and
 * HeroOnBoard are shared by the poster and the video, and Slide adds looping movement to the video
 * and the banners. Widgets made later lie over earlier ones, so the order of calls inside a
 * picture matters.
 */
#include "content/ui/HouseAdArt.h"

#include <memory>

#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ADSController.h"
#include "game/services/AdAutoClose.h"
#include "game/services/AdmobBannerAd.h"
#include "game/services/AdmobInterAd.h"
#include "game/services/AdsManager.h"
#include "game/services/AltAdsInterAd.h"
#include "game/services/HouseAdView.h"
#include "game/services/RewardVid.h"
#include "game/ui/PageMainGame.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

const Color kNight{0.04f, 0.05f, 0.12f, 0.96f};
const Color kSkyHigh{0.15f, 0.35f, 0.85f, 1};
const Color kSkyLow{0.98f, 0.62f, 0.35f, 1};
const Color kRoad{0.22f, 0.22f, 0.27f, 1};
const Color kStripe{1, 1, 1, 0.85f};
const Color kRed{0.9f, 0.25f, 0.3f, 1};

// A flat rectangle of colour.
engine::Image* Block(GameObject* parent, const char* name, Vector2 at, Vector2 size,
                     const Color& color) {
    auto* image = ui::Widget(parent, name, at, size)->AddComponent<engine::Image>();
    image->SetColor(color);
    // Decoration must not catch presses; they pass through to the layer's own button or to the
    // close cross. Pictures made with ui::Picture do not come through here, which is why their
    // callers clear this flag themselves.
    image->raycastTarget = false;
    return image;
}

// A looping move of a widget between two places, on real time so it plays over a paused game.
void Slide(GameObject& object, Vector2 from, Vector2 to, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>("Slide");
    // At the end of a loop the widget jumps from `to` back to `from`. The jump goes unseen when
    // another copy starts where this one ends, as with the road stripes and the banner's coins.
    clip->Position("").Key(0, Vector3(from.x, from.y, 0)).Key(seconds, Vector3(to.x, to.y, 0));
    auto* player = object.AddComponent<engine::Animation>();
    player->updateMode = engine::AnimatorUpdateMode::unscaledTime;
    // The clip is added before Play, which finds it by the name "Slide".
    player->AddClip(clip)->wrapMode = engine::WrapMode::loop;
    player->playAutomatically = true;
    player->Play("Slide");
}

// The city at dusk: sky bands, a skyline and the three-lane road with its stripes.
void Street(GameObject* poster, Vector2 size, bool moving) {
    // Every measure below is a fraction of the given size, so the same street fits the 420 × 660
    // poster and the 460 × 600 video screen.
    const float w = size.x, h = size.y;
    // Covers from -0.1h to the top edge, and the road below covers from -0.1h to the bottom edge,
    // so together they leave no gap. The dusk band is laid over their meeting line from the sky's
    // side.
    Block(poster, "Sky", {0, h * 0.2f}, {w, h * 0.6f}, kSkyHigh);
    Block(poster, "Dusk", {0, h * 0.02f}, {w, h * 0.2f}, kSkyLow);
    GameObject* skyline = ui::Widget(poster, "Skyline", {0, h * 0.05f}, {w, h * 0.3f});
    const float heights[] = {0.5f, 0.8f, 0.35f, 0.95f, 0.6f, 0.75f, 0.4f, 0.9f};
    for (int i = 0; i < 8; ++i) {
        // The tallest tower, 0.95, comes to 0.209 of the height: about 138 units on the 660
        // poster.
        const float bh = heights[i] * h * 0.22f;
        // Cycles through three greys, 0.12, 0.16 and 0.20, so neighbouring towers can be told
        // apart.
        const float shade = 0.12f + 0.04f * static_cast<float>(i % 3);
        // Eight columns of w/8, each tower at its column's middle and a little narrower, w/9, so
        // sky shows between them. The vertical centre is half the tower's height above -0.1h,
        // which puts towers of different heights on one base line.
        Block(skyline, "Tower", {-w / 2 + w / 16 + static_cast<float>(i) * w / 8, bh / 2 - h * 0.1f},
              {w / 9, bh}, Color(shade, shade, shade + 0.1f, 1));
    }
    Block(poster, "Road", {0, -h * 0.3f}, {w, h * 0.4f}, kRoad);
    // Lines at a sixth of the width on either side of the middle cut the road into three lanes,
    // each w/3 wide.
    for (float x : {-w / 6, w / 6}) {
        GameObject* lane = ui::Widget(poster, "Lane", {x, -h * 0.3f}, {8, h * 0.4f});
        for (int i = 0; i < 4; ++i) {
            // Four stripes at 0.15h, 0.05h, -0.05h and -0.15h, one every 0.1h.
            const Vector2 at{0, h * 0.15f - static_cast<float>(i) * h * 0.1f};
            GameObject* stripe = &Block(lane, "Stripe", at, {6, h * 0.05f}, kStripe)->gameObject();
            // Each stripe moves down by exactly one spacing, 0.1h, and so ends where the next one
            // began. Change the spacing and this distance together, or the road will visibly jerk
            // at each loop.
            if (moving)
                Slide(*stripe, at, {at.x, at.y - h * 0.1f}, 0.35f);
        }
    }
}

// The hero on a board in a pool of light, built of flat blocks as the game's figures are:
// yellow cap, teal jacket, dark trousers.
GameObject* HeroOnBoard(GameObject* poster, Vector2 at, float size) {
    GameObject* hero = ui::Widget(poster, "Hero", at, {size, size * 1.3f});
    // Made first, so the pool of light lies behind the figure.
    Block(hero, "Light", {0, 0}, {size * 1.2f, size * 1.2f}, Color(1, 0.95f, 0.6f, 0.3f))
        ->SetSprite(IconArt::Disc());
    // The figure is measured in tenths of `size`: 23 units for the poster's 230 and 17 for the
    // video's 170. From the board at -5.75u to the cap at 6.4u it fits the widget, which is 13u
    // tall.
    const float u = size / 10;
    const Color skin{0.93f, 0.72f, 0.55f, 1}, jacket{0.1f, 0.62f, 0.62f, 1},
        trousers{0.12f, 0.14f, 0.3f, 1}, cap{1, 0.85f, 0.15f, 1}, shade{0, 0, 0, 0.18f};
    Block(hero, "Board", {0, -5.2f * u}, {8 * u, 1.1f * u}, Color(0.62f, 0.3f, 0.95f, 1));
    Block(hero, "BoardStripe", {0, -5.2f * u}, {6 * u, 0.3f * u}, cap);
    Block(hero, "LegLeft", {-1.1f * u, -3 * u}, {1.6f * u, 3.6f * u}, trousers);
    Block(hero, "LegRight", {1.1f * u, -3 * u}, {1.6f * u, 3.6f * u}, trousers);
    Block(hero, "Body", {0, 0.8f * u}, {4.4f * u, 4.4f * u}, jacket);
    // A thin black veil over the jacket's right side, from 0.6u to 2.2u, ending flush with the
    // body's edge.
    Block(hero, "BodyShade", {1.4f * u, 0.8f * u}, {1.6f * u, 4.4f * u}, shade);
    Block(hero, "ArmLeft", {-3 * u, 1.6f * u}, {1.4f * u, 3.4f * u}, jacket);
    Block(hero, "ArmRight", {3 * u, 1.6f * u}, {1.4f * u, 3.4f * u}, jacket);
    Block(hero, "Head", {0, 4.4f * u}, {2.8f * u, 2.8f * u}, skin);
    Block(hero, "Cap", {0, 5.9f * u}, {3.2f * u, 1 * u}, cap);
    Block(hero, "Peak", {1.4f * u, 5.5f * u}, {2.2f * u, 0.5f * u}, cap);
    return hero;
}

GameObject* CloseCross(GameObject* parent, Vector2 at, game::HouseAdView& view) {
    // Shared by the poster and the video, so the view gets the same call from either cross.
    ui::RoundButton close = ui::MakeRoundButton(parent, "ButtonClose", at, 52, IconArt::Close(),
                                                kRed, ui::On(view, &game::HouseAdView::ButtonCloseClick));
    close.button->operation = "HouseAdView.ButtonCloseClick";
    return close.object;
}

// A full-screen layer that takes every press below it.
GameObject* FullScreen(GameObject* canvas, const char* name) {
    GameObject* layer = ui::Fill(canvas, name);
    layer->AddComponent<engine::Image>()->SetColor(kNight);
    // Has no listener: it is there to receive the presses that the decoration lets through, so
    // they do not reach the page underneath.
    layer->AddComponent<engine::Button>();
    // Hidden before the callers fill it; what they add below stays hidden with it until the view
    // shows the layer.
    layer->SetActive(false);
    return layer;
}

GameObject* Interstitial(GameObject* canvas, game::HouseAdView& view) {
    GameObject* layer = FullScreen(canvas, "HouseInterstitial");
    GameObject* poster = ui::Widget(layer, "Poster", {0, -10}, {420, 660});
    // Twelve units larger than the poster each way, and made before the street that covers its
    // middle, so a gold border 6 units wide remains.
    Block(poster, "Frame", {0, 0}, {432, 672}, ui::kGold);
    Street(poster, {420, 660}, false);
    HeroOnBoard(poster, {0, -90}, 230);
    ui::Label(poster, "Title", {0, 250}, {400, 80}, 54, ui::kGold)->SetText("VARNOLT RUN");
    GameObject* coins = ui::Widget(poster, "Coins", {0, -290}, {220, 50});
    ui::Picture(coins, "Coin", {-50, 0}, {44, 44}, IconArt::Coin())->raycastTarget = false;
    ui::Label(coins, "Number", {30, 0}, {120, 50}, 36, ui::kInk)->SetText("5000");
    CloseCross(layer, {200, 360}, view);
    return layer;
}

GameObject* Video(GameObject* canvas, game::HouseAdView& view) {
    GameObject* layer = FullScreen(canvas, "HouseVideo");
    GameObject* screen = ui::Widget(layer, "Screen", {0, -20}, {460, 600});
    Street(screen, {460, 600}, true);
    GameObject* hero = HeroOnBoard(screen, {0, -120}, 170);
    // Moves the widget that holds all the blocks, so one clip carries the whole figure.
    Slide(*hero, {-70, -120}, {70, -120}, 1.6f);
    for (int i = 0; i < 3; ++i) {
        const float x = -120.0f + 120.0f * static_cast<float>(i);
        engine::Image* coin = ui::Picture(screen, "Coin", {x, -20}, {36, 36}, IconArt::Coin());
        coin->raycastTarget = false;
        // Coins start at -120, 0 and 120 and spread outwards as they fall, the first ending at
        // -192, which looks like coming nearer. The loops last 0.9, 1.1 and 1.3 seconds, so the
        // coins do not fall in step.
        Slide(coin->gameObject(), {x, 20}, {x * 1.6f, -260}, 0.9f + 0.2f * static_cast<float>(i));
    }
    ui::Label(layer, "Title", {0, -340}, {440, 70}, 46, ui::kGold)->SetText("VARNOLT RUN");
    // The countdown: a ring that empties round the seconds left.
    GameObject* clock = ui::Widget(layer, "Countdown", {-190, 350}, {64, 64});
    Block(clock, "Ground", {0, 0}, {64, 64}, Color(0, 0, 0, 0.6f))->SetSprite(IconArt::Disc());
    // A full disc, later covered by the smaller one: 64 against 48 across leaves a rim 8 units
    // wide. The radial fill starts at the top, so lowering its amount empties the rim like a
    // clock.
    engine::Image* ring = Block(clock, "Ring", {0, 0}, {64, 64}, ui::kGold);
    ring->SetSprite(IconArt::Disc());
    ring->type = engine::Image::Type::Filled;
    ring->fillMethod = engine::Image::FillMethod::Radial360;
    ring->fillOrigin = engine::Image::RadialTop;
    ring->fillClockwise = false;
    Block(clock, "Hole", {0, 0}, {48, 48}, Color(0.05f, 0.06f, 0.14f, 1))
        ->SetSprite(IconArt::Disc());
    // The view needs both of these to show the time left; the label is made after the hole, so the
    // number lies on top of it.
    view.videoRing = ring;
    view.videoSeconds = ui::Label(clock, "Seconds", {0, 0}, {48, 48}, 24, ui::kInk);
    CloseCross(layer, {200, 350}, view);
    return layer;
}

// A strip with coins running along it, 30 units tall, its middle `y` from the screen's middle.
GameObject* Banner(GameObject* canvas, const char* name, float y) {
    GameObject* banner = ui::Widget(canvas, name, {0, y}, {480, 30});
    Block(banner, "Ground", {0, 0}, {480, 30}, Color(0.1f, 0.14f, 0.35f, 0.95f));
    Block(banner, "Edge", {0, 14}, {480, 2}, ui::kGold);
    for (int i = 0; i < 5; ++i) {
        const float x = -200.0f + 100.0f * static_cast<float>(i);
        engine::Image* coin = ui::Picture(banner, "Coin", {x, 0}, {22, 22}, IconArt::Coin());
        coin->raycastTarget = false;
        // The coins stand 100 apart and move 100 per loop, so each one arrives at its neighbour's
        // starting place and the row seems to run on without a break.
        Slide(coin->gameObject(), {x, 0}, {x + 100, 0}, 1.2f);
    }
    // Made after the coins, so they pass behind the title.
    GameObject* plate = ui::Widget(banner, "Plate", {0, 0}, {200, 28});
    Block(plate, "Ground", {0, 0}, {200, 28}, Color(0.05f, 0.07f, 0.16f, 0.9f));
    ui::Label(plate, "Title", {0, 0}, {190, 28}, 20, ui::kGold)->SetText("VARNOLT RUN");
    banner->SetActive(false);
    return banner;
}

}  // namespace

void BuildHouseAds(engine::Scene& scene, game::PageMainGame& page, bool autoplay) {
    GameObject* canvas = scene.CreateGameObject("CanvasAds");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 100;
    canvas->AddComponent<engine::RectTransform>();
    // Must exist before the poster and the video, whose builders take it by reference.
    auto* view = canvas->AddComponent<game::HouseAdView>();
    // The menu's top bar holds the counters: the top banner goes in the free strip under the
    // bottom row's captions, where it hides nothing; a bottom banner sits there too.
    view->bannerTop = Banner(canvas, "HouseBannerTop", -385);
    // Both banners are 30 tall at -385, so they fill the same strip from -400 to -370.
    view->bannerBottom = Banner(canvas, "HouseBannerBottom", -385);
    view->interstitialPanel = Interstitial(canvas, *view);
    view->videoPanel = Video(canvas, *view);

    GameObject* ads = scene.CreateGameObject("AdsManager");
    ads->AddComponent<game::Admob::InterAd>();
    ads->AddComponent<game::AdsManager>();
    ads->AddComponent<game::ADSController>();
    ads->AddComponent<game::RewardVid>();
    // Reads the menu container from the page, so that field must already be set when this runs.
    ads->AddComponent<game::Admob::BannerAd>()->containGameMain = page.containUIMenu;
    ads->AddComponent<game::AltAds::InterAd>();
    if (autoplay)
        ads->AddComponent<game::AdAutoClose>();
}

}  // namespace content
