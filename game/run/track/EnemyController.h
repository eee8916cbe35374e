#pragma once

#include <deque>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "game/state/GameTypes.h"

namespace engine {
class Animation;
}

namespace game {

class HeroController;

/// The chaser: replays the hero's own moves a fixed number of physics steps late, closes in
/// after a stumble, drops back out of sight, and plays its catch when the run ends. How close it
/// is comes from Modules::distanceEnemy (1 near, 2 far, 0 caught). Its body is the set of its
/// root's children.
class EnemyController : public engine::Component {
public:
    using Clip = engine::ClipRef;

    engine::Ref<engine::Animation> aniEnemy;
    Clip aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart;
    float numEditSpeed = 0.75f;
    StatusHero mesRunAniNow = StatusHero::run;
    StatusHero mesRunAniOld = StatusHero::run;
    engine::Vector3 detalPoint{0};
    /// Replay delay in physics steps.
    int timeDelayFollow = 10;
    bool playAudio = true;
    /// Recorded hero positions and states, oldest first.
    std::deque<engine::Vector3> stepHero;
    std::deque<StatusHero> aniHero;
    int speedMoveNearFar = 15;
    float pointZNear = 0;
    float pointZFar = 0;
    float pointX = 0;
    int oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    bool overGame = false;
    engine::Ref<HeroController> myHero;
    engine::Vector3 pointNewEnemy{0};
    /// Near/far move speed in units per second.
    float speedMove = 1;
    float pointFinalMove = 1;
    /// 1 towards near, -1 towards far.
    int sightCheckMove = 1;

    /// Starts the chaser again behind the hero: recordings cleared, placed near or far, and
    /// unless firstStart the run clip.
    void ReStart(bool firstStart);
    /// Places the chaser at the near or far point (x at pointX when newPointX) and shows or
    /// hides its body to match.
    void SetNearFarPoint(bool newPointX);
    /// Shows the body, except during the bonus road.
    void ShowMesh();
    void HideMesh();
    void CallAniNew(const Clip& clip, StatusHero typeAni, bool loopAni, float speedMore,
                    float speedAdd, float maxSpeed);
    /// Plays a menu or start pose; its length in seconds at that speed (0 without the clip).
    float CallAniMenu(const Clip& clip, float speedAni);
    /// Starts the clip of the mirrored state (run, jump or fall).
    void PlayAnimation();
    /// Starts the mirrored state's clip again once nothing plays (not in a fall, not at the end).
    void ReturnRunBasic();
    /// Begins the near or far move for oldDistanceEnemy.
    void MoveNearFarFollow();
    /// One frame of the near/far move.
    void RunMoveNearFarFollow();

    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    /// Not in the menu, the run-in, a pause, nor with time stopped.
    static bool Following();
    void PlayRunClip();
    bool ClipPlaying() const;
    bool idleStarted_ = false;
};

}  // namespace game
