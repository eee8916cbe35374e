#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "game/state/GameTypes.h"

namespace engine {
class Collider;
class GameObject;
}

namespace game {

class HeroController;

/// A built-in player for demos, soak runs and benchmarks. It starts each run through the main
/// page (the tap flag and its check; after a run its reset first), then steers with the hero's own swipe and double-tap
/// operations only, reading the track ahead with ray casts: it jumps low barriers, rolls under
/// high ones and changes to a free lane in front of full blocks. It heads for the balloons and
/// bonus-road ramps it sees before any smaller pickup. On the first run it follows the guide's
/// steps. After a run ends it starts the next one.
class AutoPlayer : public engine::Component {
public:
    /// Seconds on the menu before the tap, and after the end of a run before the next reset.
    float menuWait = 0.6f;
    /// Taps the online button instead of play, races, and leaves the race's result open.
    bool online = false;
    float overWait = 2.0f;
    /// How far ahead the lanes are read, in world units.
    float lookAhead = 60;
    /// Time to impact at which each answer is given, in seconds.
    float jumpLead = 0.32f;
    float rollLead = 0.3f;
    float dodgeLead = 0.9f;
    float rampLead = 0.5f;
    /// Seconds a dialog is read before it is answered.
    float dialogWait = 1.5f;
    /// Seconds between two guide actions.
    float guideInterval = 1.2f;

    // What was done, for the run's summary.
    int countLanes = 0;
    int countJumps = 0;
    int countRolls = 0;
    int countRuns = 0;
    /// Crashes of every kind (the board taking one and leaving the world included), revives
    /// bought, stumbles, and coins of the runs as the HUD showed them at their ends.
    int countCrashes = 0;
    int countRevives = 0;
    int countStumbles = 0;
    int countCoins = 0;
    /// Coins of the ended runs plus those the HUD shows for the run still going.
    int CoinsSoFar() const;

    /// What lies ahead in one lane: the nearest obstacle, its kind and how far it is. A ramp is
    /// a slope up onto an obstacle too tall to jump.
    struct LaneView {
        enum class Kind { clear, low, high, block, ramp };
        Kind kind = Kind::clear;
        float distance = 0;
    };

    /// Reads one lane ahead of a hero standing at height y, from z = from onwards.
    LaneView ReadLane(int lane, float y, float from = -0.6f) const;
    /// Whether the hero in that lane stands on a slope (a ramp up to a train).
    bool OnRamp(int lane, float y) const;
    /// Whether an obstacle stands in the lane right beside the hero.
    bool LaneOccupied(int lane, float y) const;

    /// Starts a run from the menu through the main page's tap check.
    void TapToPlay();
    void TapOnline();
    /// After a run: the main page's reset and tap, as a result page's play button does them.
    void PlayAgain();
    /// Answers the dialog shown after a crash, as a player reads it: revives when the price
    /// shown fits the keys shown, else lets the run end; closes the first run's gift, as a
    /// player must before the next run. True while a dialog is being answered.
    bool AnswerDialogs();

    void Start() override;
    void Update() override;

private:
    enum class Phase { menu, runIn, play, over };

    HeroController* Hero() const;
    /// The hero may take off: no rise running and its feet on something.
    bool CanJump(const HeroController& hero) const;
    /// z where a slope starting at `foot` stops rising, or infinity when it cannot be read.
    static float RampTop(float x, float y, float foot);
    void Steer(HeroController& hero);
    /// Changes to the best free neighbour lane; false when none is better.
    bool Dodge(HeroController& hero, int lane, float y, float room);
    void FollowGuide(HeroController& hero);
    float ApproachSpeed(const LaneView& view);
    void MoveLane(HeroController& hero, int lane);
    void Jump(HeroController& hero);
    void Roll(HeroController& hero);
    /// In a jetpack or hoverbike flight: moves towards the lane of the nearest coin of the high
    /// trail ahead. True when it steered.
    bool FollowTrail(HeroController& hero);
    /// On the ground: moves one lane towards the nearest power-up it sees, when the lane on the
    /// way is open. True when it steered, or when that power-up is ahead in the hero's own lane.
    bool SeekItem(HeroController& hero, int lane, float y);
    /// The lane of the nearest item spot ahead worth taking, and its distance; false for none.
    bool NearestItem(float y, int& lane, float& distance) const;
    /// Balloons and the ramps up to the bonus road stand on the ground and are seen from any
    /// height, even in the air: heads for the lane of the nearest one, one safe lane at a time,
    /// before anything smaller. True when it steered or holds its lane for the spot.
    bool SeekBigSpot(HeroController& hero, int lane, float y, const LaneView& here);
    /// The lane of the nearest balloon or bonus-road spot ahead, and its distance.
    bool NearestBigSpot(int& lane, float& distance) const;
    /// Whether the hero may change into lane and run it for room units: nothing beside it, and
    /// nothing ahead in it that a jump or a roll cannot answer, within room.
    bool LaneSafe(int lane, float y, float room) const;
    /// On the bonus road the tiles sink under the feet: the hero hops from one to the next.
    bool HopBonusRoad(HeroController& hero);
    /// A crash that cannot be dodged: rides a board when one is in stock.
    void RideBoard(HeroController& hero);
    /// Presses the run-start buttons (head start, score booster) shown without a lock.
    void PressRunStartButtons();
    /// The guide's last step: presses the head-start button when it shows without a lock.
    /// False when there is none to press.
    bool PressGuideButton();
    /// Presses the button on object when it is shown, unlocked and usable; true when pressed.
    static bool PressIfUsable(engine::GameObject& object);
    /// Counts what the player saw happen this frame: crashes, revives, stumbles, board hits.
    void Tally(const HeroController* hero);

    Phase phase_ = Phase::menu;
    float timer_ = 0;
    float guideTimer_ = 0;
    float lastDistance_ = -1;
    float speed_ = 25;  // closing speed, units per second; err on the fast side
    StatusGame lastStatus_ = StatusGame::menu;
    int lastStumbles_ = 0, lastBoardHits_ = 0;
    int runCoins_ = 0;
    float dialogTimer_ = -1;  // reading time left on the dialog shown; negative: none shown
    float startButtonsTimer_ = 0;  // seconds of the run's start left to press its buttons in
    std::vector<std::string> pressedButtons_;  // run-start buttons pressed this run, by name
    float seekTimer_ = 0;  // seconds to the next look for power-ups
    bool itemInLane_ = false;  // the last look saw one ahead in the hero's own lane
    float chestAhead_ = -1;  // distance to the chest on the bonus road; negative: none seen
    float bigSeekTimer_ = 0;  // seconds to the next look for balloons and bonus-road spots
    float bigSpotAhead_ = -1;  // distance to the one seen last; negative: none in view
    int bigSpotLane_ = 0;
    int chestLane_ = 0;
};

}  // namespace game
