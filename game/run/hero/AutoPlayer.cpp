#include "game/run/hero/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"

namespace game {

using engine::Vector3;

namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();
// Ray heights above the hero's feet: ankle, knee (below a rolling hero's 1.3) and head.
constexpr float kLow = 0.35f;
constexpr float kMid = 1.0f;
constexpr float kHigh = 2.45f;
// A hero clears what stands less than this above its feet with a plain jump.
constexpr float kJumpable = 2.2f;
// Seconds a lane change takes at hero 001's pace, rounded up.
constexpr float kLaneChangeTime = 0.3f;

// An obstacle is what stands on the barrier layer: its shape is all the bot goes by.
bool IsObstacle(const engine::RaycastHit& hit) {
    engine::GameObject* object = hit.gameObject();
    if (!object)
        return false;
    const int barrier = engine::LayerMask::NameToLayer("TKW-Barrier");
    return barrier >= 0 && object->layer() == barrier;
}

// A shown object's text child, read as a number; -1 when absent or not a number.
int ShownNumber(engine::GameObject* dialog, std::string_view row) {
    engine::GameObject* at = Modules::GetChildObject(dialog, row);
    engine::GameObject* label = at ? Modules::GetChildObject(at, "Text") : nullptr;
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text || text->text().empty())
        return -1;
    for (char c : text->text()) {
        if (c < '0' || c > '9')
            return -1;
    }
    return Modules::IntParseFast(text->text());
}

// Presses a shown, enabled button of a dialog by its name.
bool Press(engine::GameObject* dialog, std::string_view name) {
    engine::GameObject* object = Modules::GetChildObject(dialog, name);
    auto* button = object && object->activeInHierarchy() ? object->GetComponent<engine::Button>()
                                                         : nullptr;
    if (!button || !button->interactable())
        return false;
    button->onClick.Invoke();
    return true;
}

bool Shown(const engine::Ref<engine::GameObject>& dialog) {
    return dialog && dialog->activeInHierarchy();
}

// Distance to the nearest obstacle along a ray, and to the nearest walkable surface (a ramp).
struct RayRead {
    float obstacle = kNone;
    float walkable = kNone;
};

RayRead Cast(const Vector3& from, float length) {
    RayRead read;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(from, Vector3(0, 0, 1), length, HeroController::WorldMask(),
                                 &hit)) {
        if (IsObstacle(hit))
            read.obstacle = hit.distance;
        else
            read.walkable = hit.distance;
    }
    return read;
}

}  // namespace

HeroController* AutoPlayer::Hero() const {
    return Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>()
                                  : nullptr;
}

AutoPlayer::LaneView AutoPlayer::ReadLane(int lane, float y, float from) const {
    const HeroController* hero = Hero();
    const float x = static_cast<float>(lane) * (hero ? hero->moveLeftRight : 5.0f);
    // Start a little behind the hero's front so an obstacle already touching is still seen.
    const RayRead low = Cast(Vector3(x, y + kLow, from), lookAhead);
    const RayRead mid = Cast(Vector3(x, y + kMid, from), lookAhead);
    const RayRead high = Cast(Vector3(x, y + kHigh, from), lookAhead);
    LaneView view;
    // Something hanging at head height with nothing under it: roll, if it comes first.
    const float front = std::min(low.obstacle, mid.obstacle);
    if (high.obstacle < front) {
        view.kind = LaneView::Kind::high;
        view.distance = high.obstacle;
        return view;
    }
    // A forward ray meeting walkable ground first has found a ramp: up onto a train, whose
    // front the rays cannot see past the slope. Its top is where the slope stops rising.
    if (low.walkable < front) {
        const float top = RampTop(x, y, from + low.walkable);
        if (top < kNone) {
            view.kind = LaneView::Kind::ramp;
            view.distance = top - from;
            return view;
        }
    }
    if (front == kNone)
        return view;
    // How tall is it? Probe its top from above, just past its face.
    const Vector3 probe(x, y + kJumpable + 0.3f, from + front + 0.4f);
    engine::RaycastHit top;
    const bool jumpable =
        engine::Physics::Raycast(probe, Vector3(0, -1, 0), kJumpable + 0.3f - kLow + 0.05f,
                                 HeroController::WorldMask(), &top) &&
        top.distance > 0.05f;
    view.kind = jumpable ? LaneView::Kind::low : LaneView::Kind::block;
    view.distance = front;
    return view;
}

namespace {

// The main page sits on the main camera and answers to its operations by name.
void AskMainPage(std::string_view operation) {
    if (engine::GameObject* camera = engine::GameObject::Find("MainCamera"))
        camera->SendMessage(operation);
}

}  // namespace

void AutoPlayer::Start() {
    phase_ = Phase::menu;
    timer_ = menuWait;
}

void AutoPlayer::TapToPlay() {
    // The page's own path for a run started from elsewhere: the tap flag, then its check.
    Modules::autoTapPlay = true;
    AskMainPage("CheckTapNow");
    phase_ = Phase::runIn;
}

void AutoPlayer::TapOnline() {
    engine::GameObject* menu = Modules::containMainGame.get();
    if (Press(menu, "ButtonOnline"))
        phase_ = Phase::runIn;
    else
        timer_ = menuWait;
}

void AutoPlayer::PlayAgain() {
    // What a result page's play button does.
    Modules::autoTapPlay = true;
    AskMainPage("ResetGame");
    AskMainPage("CheckTapNow");
    phase_ = Phase::runIn;
}

void AutoPlayer::Update() {
    const float dt = engine::Time::deltaTime();
    HeroController* hero = Hero();
    Tally(hero);
    switch (phase_) {
        case Phase::menu:
            if (Modules::statusGame != StatusGame::menu) {
                phase_ = Phase::runIn;  // a run started without us: join it
                return;
            }
            if ((timer_ -= dt) <= 0)
                online ? TapOnline() : TapToPlay();
            return;
        case Phase::runIn:
            if (Modules::statusGame != StatusGame::play)
                return;
            ++countRuns;
            phase_ = Phase::play;
            guideTimer_ = guideInterval;
            startButtonsTimer_ = 3;
            pressedButtons_.clear();
            itemInLane_ = false;
            return;
        case Phase::play:
            if (Modules::statusGame == StatusGame::over ||
                Modules::statusGame == StatusGame::menu) {
                phase_ = Phase::over;
                timer_ = overWait + 3;  // the offer comes up to 3 s after the crash
                return;
            }
            if (hero && Modules::statusGame == StatusGame::play) {
                // A race is won by not crashing: no head start, whose landing is a risk.
                // During the guide its own steps say when a button is pressed.
                if ((startButtonsTimer_ -= dt) > 0 && !online && !Modules::GuideActive())
                    PressRunStartButtons();
                Steer(*hero);
            }
            return;
        case Phase::over:
            if (AnswerDialogs())
                return;
            if (Modules::statusGame == StatusGame::play) {
                phase_ = Phase::play;  // revived
                return;
            }
            if (Modules::statusGame == StatusGame::menu) {
                phase_ = Phase::menu;  // a result page went home
                timer_ = menuWait;
                return;
            }
            if (!online && (timer_ -= dt) <= 0)
                PlayAgain();
            return;
    }
}

bool AutoPlayer::AnswerDialogs() {
    const bool keys = Shown(Modules::mesNotEnoughKey);
    // The new player's gift after the first run: left open, it sits over every later run.
    const bool gift = Shown(Modules::bonusFirstBox);
    if (!keys && !gift && !Shown(Modules::mesSaveMeBox)) {
        dialogTimer_ = -1;
        return false;
    }
    timer_ = overWait;  // the wait for the next run starts once the offer is gone
    if (dialogTimer_ < 0)
        dialogTimer_ = dialogWait;
    if ((dialogTimer_ -= engine::Time::deltaTime()) > 0)
        return true;
    dialogTimer_ = -1;
    if (keys) {
        Press(Modules::mesNotEnoughKey.get(), "ButtonCancel");
        return true;
    }
    if (gift) {
        Press(Modules::bonusFirstBox.get(), "ButtonCloseBox");
        return true;
    }
    engine::GameObject* box = Modules::mesSaveMeBox.get();
    const int price = ShownNumber(box, "PanelPrice");
    const int owned = ShownNumber(box, "PanelTotalKey");
    if (price > 0 && owned >= price)
        Press(box, "ButtonSaveMe");
    else
        Press(box, "PanelOutside");
    return true;
}

int AutoPlayer::CoinsSoFar() const {
    // In the frame a reset clears the HUD's count the run's start is not yet forgotten.
    return countCoins + std::max(0, Modules::coinPlayer - runCoins_);
}

void AutoPlayer::Tally(const HeroController* hero) {
    const StatusGame now = Modules::statusGame;
    if (lastStatus_ != StatusGame::over && now == StatusGame::over) {
        ++countCrashes;
        countCoins += Modules::coinPlayer - runCoins_;
        runCoins_ = Modules::coinPlayer;
    }
    if (lastStatus_ == StatusGame::over && now == StatusGame::play)
        ++countRevives;
    if (now == StatusGame::menu)
        runCoins_ = 0;
    lastStatus_ = now;
    if (!hero)
        return;
    if (hero->countStumbles < lastStumbles_ || hero->countBoardHits < lastBoardHits_)
        lastStumbles_ = lastBoardHits_ = 0;  // a new hero
    countStumbles += hero->countStumbles - lastStumbles_;
    countCrashes += hero->countBoardHits - lastBoardHits_;
    lastStumbles_ = hero->countStumbles;
    lastBoardHits_ = hero->countBoardHits;
}

float AutoPlayer::ApproachSpeed(const LaneView& view) {
    const float dt = engine::Time::deltaTime();
    if (view.kind == LaneView::Kind::clear || dt <= 0) {
        lastDistance_ = -1;
        return speed_;
    }
    if (lastDistance_ >= 0) {
        const float closing = (lastDistance_ - view.distance) / dt;
        // A jump in distance means another obstacle came into view: keep the estimate.
        if (closing > 0 && lastDistance_ - view.distance < 5)
            speed_ = std::max(1.0f, speed_ + (closing - speed_) * 0.5f);
    }
    lastDistance_ = view.distance;
    return speed_;
}

float AutoPlayer::RampTop(float x, float y, float foot) {
    // Probe the surface from above every metre and a half past the foot of the slope.
    float lastHeight = y;
    for (int i = 1; i <= 20; ++i) {
        const float z = foot + 1.5f * static_cast<float>(i);
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(Vector3(x, y + 10, z), Vector3(0, -1, 0), 12,
                                      HeroController::WorldMask(), &hit))
            return kNone;
        if (hit.point.y <= lastHeight + 0.05f && i > 1)
            return z - 1.5f;
        lastHeight = hit.point.y;
    }
    return kNone;
}

bool AutoPlayer::CanJump(const HeroController& hero) const {
    if (!hero.jumpDone())
        return false;
    // Standing on something counts even while the hero still reads as falling.
    const Vector3 p = hero.transform().position();
    engine::RaycastHit ground;
    return engine::Physics::Raycast(p + Vector3(0, 0.3f, 0), Vector3(0, -1, 0), 0.6f,
                                    HeroController::WorldMask(), &ground);
}

bool AutoPlayer::OnRamp(int lane, float y) const {
    const HeroController* hero = Hero();
    const float x = static_cast<float>(lane) * (hero ? hero->moveLeftRight : 5.0f);
    engine::RaycastHit ground;
    if (!engine::Physics::Raycast(Vector3(x, y + 0.5f, 0.6f), Vector3(0, -1, 0), 1.5f,
                                  HeroController::WorldMask(), &ground) ||
        IsObstacle(ground))
        return false;
    return ground.normal.y < 0.97f && ground.normal.y > 0.3f;
}

bool AutoPlayer::LaneOccupied(int lane, float y) const {
    const HeroController* hero = Hero();
    const float x = static_cast<float>(lane) * (hero ? hero->moveLeftRight : 5.0f);
    // The stretch of the lane beside the hero, from just behind it to just in front; in the
    // air also the space it is about to drop through.
    const bool airborne = hero && (hero->isFalling() || !hero->jumpDone());
    std::vector<float> heights = {y + 1.3f};
    if (airborne)
        heights.insert(heights.end(), {y - 1.0f, y - 3.3f});
    for (float h : heights) {
        for (float z : {-1.5f, 0.0f, 1.5f}) {
            for (engine::Collider* collider :
                 engine::Physics::OverlapSphere(Vector3(x, h, z), 1.2f, HeroController::WorldMask(),
                                                engine::QueryTriggerInteraction::Ignore)) {
                engine::RaycastHit probe;
                probe.collider = collider;
                if (IsObstacle(probe))
                    return true;
            }
        }
    }
    return false;
}

void AutoPlayer::Steer(HeroController& hero) {
    if (HopBonusRoad(hero))
        return;
    const float y = hero.transform().position().y;
    const int lane = hero.laneNew();
    const LaneView here = ReadLane(lane, y);
    const float speed = ApproachSpeed(here);
    const float tti = here.distance / speed;
    const bool settled = hero.laneChangeDone() && hero.backDone();
    // A barrier with a block close behind it: landing from the jump would meet the block, so the
    // pair is dodged as one when a lane is free.
    if (here.kind == LaneView::Kind::low && settled && hero.jumpDone() && tti < dodgeLead) {
        const LaneView behind = ReadLane(lane, y, here.distance - 0.6f + 1.0f);
        if (behind.kind == LaneView::Kind::block && behind.distance < speed * 1.2f &&
            Dodge(hero, lane, y, here.distance))
            return;
    }
    // Jumps and rolls answer the lane being run or entered, even during a lane change.
    if (here.kind == LaneView::Kind::low && tti < jumpLead) {
        if (CanJump(hero))
            Jump(hero);
        return;
    }
    if (here.kind == LaneView::Kind::high && tti < rollLead) {
        if (!hero.isRolling())
            Roll(hero);
        return;
    }
    // The ramps up to the trains are steep for a fast run: a jump timed to the train's front,
    // or taken from the slope itself, makes sure of the roof.
    const bool rampJump = (here.kind == LaneView::Kind::ramp && tti < rampLead) || OnRamp(lane, y);
    if (rampJump && CanJump(hero)) {
        Jump(hero);
        return;
    }
    if (!settled || SeekBigSpot(hero, lane, y, here))
        return;
    if (here.kind == LaneView::Kind::block) {
        if (tti < dodgeLead && !Dodge(hero, lane, y, here.distance) && tti < dodgeLead * 0.6f)
            RideBoard(hero);
        return;
    }
    if (here.kind != LaneView::Kind::clear)
        return;
    if (Modules::GuideActive()) {
        FollowGuide(hero);
        return;
    }
    if (FollowTrail(hero) || SeekItem(hero, lane, y))
        return;
    // Now and then wander to another open lane, as a player picking up coins would; never in
    // the air, where the rays pass over what stands in the lane below.
    if ((guideTimer_ -= engine::Time::deltaTime()) > 0 || !CanJump(hero))
        return;
    guideTimer_ = engine::Random::Range(1.5f, 4.0f);
    const int other = std::clamp(lane + (engine::Random::Range(0, 2) == 0 ? -1 : 1), -1, 1);
    if (other != lane && !LaneOccupied(other, y) &&
        ReadLane(other, y).kind == LaneView::Kind::clear)
        MoveLane(hero, other);
}

bool AutoPlayer::Dodge(HeroController& hero, int lane, float y, float room) {
    // The free neighbour whose lane stays open longest; a jump or a roll counts as open.
    int best = lane;
    float bestRoom = room;
    for (int side : {-1, 1}) {
        const int other = lane + side;
        if (other < -1 || other > 1 || LaneOccupied(other, y))
            continue;
        const LaneView view = ReadLane(other, y);
        // A ramp is open only while there is still time to change lanes and take it.
        const bool closed = view.kind == LaneView::Kind::block ||
                            (view.kind == LaneView::Kind::ramp &&
                             view.distance / speed_ < rampLead + kLaneChangeTime);
        const float otherRoom = closed ? view.distance : lookAhead * 2;
        if (otherRoom > bestRoom + 1) {
            best = other;
            bestRoom = otherRoom;
        }
    }
    if (best == lane)
        return false;
    MoveLane(hero, best);
    return true;
}

void AutoPlayer::FollowGuide(HeroController& hero) {
    if ((guideTimer_ -= engine::Time::deltaTime()) > 0)
        return;
    guideTimer_ = guideInterval;
    switch (Modules::stepGuide) {
        case 0:
            MoveLane(hero, hero.laneNew() - 1);
            break;
        case 1:
            MoveLane(hero, hero.laneNew() + 1);
            break;
        case 2:
            Jump(hero);
            break;
        case 3:
            Roll(hero);
            break;
        case 4:
            hero.UseSkis();
            break;
        case 5:
            // Waits out the head start's lock, as a player would, then presses it.
            PressGuideButton();
            break;
        default:
            break;
    }
}

void AutoPlayer::MoveLane(HeroController& hero, int lane) {
    const int before = hero.laneNew();
    if (lane < before)
        hero.MoveLeft(true);
    else if (lane > before)
        hero.MoveRight(true);
    if (hero.laneNew() != before)
        ++countLanes;
}

void AutoPlayer::Jump(HeroController& hero) {
    const bool wasRising = hero.isRising();
    hero.MoveUp(false);
    if (!wasRising && hero.isRising())
        ++countJumps;
}

void AutoPlayer::Roll(HeroController& hero) {
    const bool wasRolling = hero.isRolling();
    hero.MoveDown(false);
    if (!wasRolling && hero.isRolling())
        ++countRolls;
}

}  // namespace game
