// The hero's clip tables: which clip each action plays in each run family.
#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "game/run/hero/HeroController.h"
#include "game/state/ClipSpeed.h"
#include "game/state/Modules.h"

namespace game {

namespace {

// Chooses and starts the hero's animation clips by run family. The side, jump, down and fall
// methods switch on typeAniRun, take the family's clip or a random one from its list, and hand it
// to CallAniNew, which sets speed, start and wrap mode and records the action. A family with no
// case for an action leaves the current animation alone. The empty clip here stands for "none"; it
// has static lifetime, so references and pointers to it stay valid after a method returns.
const engine::ClipRef kNoClip;

// One entry of a clip list, uniformly; none from an empty list.
const engine::ClipRef& PickOne(const HeroController::ClipList& list) {
    if (list.empty())
        return kNoClip;
    // The upper bound is exclusive: a list of three gives index 0, 1 or 2. The result refers into
    // the list itself, so it holds only while the list is unchanged.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// A clip without an animation state is dropped before anything is recorded, so mesAniRunNow and
// typeAniStarted keep naming the last clip that did start. The two part later: a contact during
// play can reset mesAniRunNow to none, while typeAniStarted is left as it is there.
void HeroController::CallAniNew(const Clip& clip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
    engine::AnimationState* state = aniHero ? aniHero->StateOf(clip) : nullptr;
    if (!state)
        return;
    mesAniRunNow = typeAni;
    typeAniStarted = typeAni;
    state->speed = ClipSpeed(numSpeedAni, speedMore, speedAdd, maxSpeed);
    // Rewinds the clip, so asking again for one that is already running starts it from the
    // beginning.
    state->SetTime(0);
    state->wrapMode = loopAni ? engine::WrapMode::loop : engine::WrapMode::once;
    aniHero->Play(clip->name());
}

bool HeroController::ClipPlaying() const {
    return aniHero && aniHero->IsPlaying();
}

// Families not listed, such as the balloon ride, yield the empty clip, which callers have to test
// for.
const HeroController::Clip& HeroController::RunClipOf(TypeAniRun family) const {
    switch (family) {
        case TypeAniRun::runNormal:
            return aniRunNormal;
        case TypeAniRun::runMagnet:
            return aniRunMagnet;
        case TypeAniRun::runSkis:
            return aniRunSkis;
        case TypeAniRun::runSkisMagnet:
            return aniRunSkisMagnet;
        case TypeAniRun::runRocket:
            return aniRunRocket;
        case TypeAniRun::runRocketMagnet:
            return aniRunRocketMagnet;
        case TypeAniRun::runCable:
            return aniRunCable;
        case TypeAniRun::runCableMagnet:
            return aniRunCableMagnet;
        case TypeAniRun::runJumper:
            return aniRunJumper;
        default:
            return kNoClip;
    }
}

// Uses the shared extra speed and the speed limit from Modules, unlike the one-shot clips, which
// pass 0 and -1 for them. A family whose run clip is empty keeps whatever is playing.
void HeroController::PlayRunClip() {
    if (RunClipOf(typeAniRun))
        CallAniNew(RunClipOf(typeAniRun), typeAniRun, true, 1, Modules::moreSpeedAni,
                   Modules::maxSpeedAni);
}

void HeroController::PlaySideClip(bool left) {
    struct Side {
        // Points at a member, a list entry or the empty clip, all of which outlive this call, so
        // no clip has to be copied.
        const Clip* clip;
        TypeAniRun type;
    };
    Side side{nullptr, TypeAniRun::none};
    using T = TypeAniRun;
    switch (typeAniRun) {
        case T::runNormal:
            side = left ? Side{&aniLeftNormal, T::moveNormalLeft}
                        : Side{&aniRightNormal, T::moveNormalRight};
            break;
        case T::runMagnet:
            side = left ? Side{&aniLeftMagnet, T::moveMagnetLeft}
                        : Side{&aniRightMagnet, T::moveMagnetRight};
            break;
        case T::runSkis:
            side =
                left ? Side{&aniLeftSkis, T::moveSkisLeft} : Side{&aniRightSkis, T::moveSkisRight};
            break;
        case T::runSkisMagnet:
            side = left ? Side{&aniLeftSkisMagnet, T::moveSkisMagnetLeft}
                        : Side{&aniRightSkisMagnet, T::moveSkisMagnetRight};
            break;
        case T::runRocket:
            side = left ? Side{&aniLeftRocket, T::moveRocketLeft}
                        : Side{&aniRightRocket, T::moveRocketRight};
            break;
        case T::runRocketMagnet:
            side = left ? Side{&aniLeftRocketMagnet, T::moveRocketMagnetLeft}
                        : Side{&aniRightRocketMagnet, T::moveRocketMagnetRight};
            break;
        case T::runCable:
            // The cable families keep lists of side clips, so repeated moves can look different;
            // the other families have a single clip for each side.
            side = left ? Side{&PickOne(aniLeftCable), T::moveCableLeft}
                        : Side{&PickOne(aniRightCable), T::moveCableRight};
            break;
        case T::runCableMagnet:
            side = left ? Side{&PickOne(aniLeftCableMagnet), T::moveCableMagnetLeft}
                        : Side{&PickOne(aniRightCableMagnet), T::moveCableMagnetRight};
            break;
        default:
            // Has to leave here, because side.clip is still null and is dereferenced below. The
            // jumper family ends up here, having a run clip but no side clips.
            return;
    }
    CallAniNew(*side.clip, side.type, false, 0.75f, 0, -1);
}

void HeroController::PlayJumpClip() {
    using T = TypeAniRun;
    // Power changes more than the clip in the two families on foot: runMagnet with power loops at
    // factor 2, and without it plays once at 1.75. On skis both variants play once at 1.75.
    const bool power = Modules::usePower;
    switch (typeAniRun) {
        case T::runNormal:
            if (power)
                CallAniNew(PickOne(aniJumpPower), T::jumpPower, true, 2, 0, -1);
            else
                CallAniNew(PickOne(aniJumpNormal), T::jumpNormal, false, 1.75f, 0, -1);
            break;
        case T::runMagnet:
            if (power)
                CallAniNew(PickOne(aniJumpMagnetPower), T::jumpMagnetPower, true, 2, 0, -1);
            else
                CallAniNew(PickOne(aniJumpMagnet), T::jumpMagnet, false, 1.75f, 0, -1);
            break;
        case T::runSkis:
            if (power)
                CallAniNew(PickOne(aniJumpSkisPower), T::jumpSkisPower, false, 1.75f, 0, -1);
            else
                CallAniNew(PickOne(aniJumpSkis), T::jumpSkis, false, 1.75f, 0, -1);
            break;
        case T::runSkisMagnet:
            if (power)
                CallAniNew(PickOne(aniJumpSkisMagnetPower), T::jumpSkisMagnetPower, false, 1.75f, 0,
                           -1);
            else
                CallAniNew(PickOne(aniJumpSkisMagnet), T::jumpSkisMagnet, false, 1.75f, 0, -1);
            break;
        default:
            break;
    }
}

void HeroController::PlayDownClip() {
    using T = TypeAniRun;
    // Rocket, cable and jumper families have no case, so a roll asked for in them changes neither
    // the clip nor mesAniRunNow.
    switch (typeAniRun) {
        case T::runNormal:
            CallAniNew(PickOne(aniDownNormal), T::downNormal, false, 1, 0, -1);
            break;
        case T::runMagnet:
            CallAniNew(PickOne(aniDownMagnet), T::downMagnet, false, 1, 0, -1);
            break;
        case T::runSkis:
            CallAniNew(PickOne(aniDownSkis), T::downSkis, false, 1, 0, -1);
            break;
        case T::runSkisMagnet:
            CallAniNew(PickOne(aniDownSkisMagnet), T::downSkisMagnet, false, 1, 0, -1);
            break;
        default:
            break;
    }
}

void HeroController::SetAniFalling() {
    using T = TypeAniRun;
    switch (typeAniRun) {
        case T::runNormal:
            CallAniNew(aniFallNormal, T::fallNormal, false, 1, 0, -1);
            break;
        case T::runMagnet:
            CallAniNew(aniFallMagnet, T::fallMagnet, false, 1, 0, -1);
            break;
        case T::runSkis:
            CallAniNew(aniFallSkis, T::fallSkis, false, 1, 0, -1);
            break;
        case T::runSkisMagnet:
            CallAniNew(aniFallSkisMagnet, T::fallSkisMagnet, false, 1, 0, -1);
            break;
        default:
            break;
    }
    // Set for every family, even one without a fall clip: under runCable the animation stays as it
    // was, yet the hero still counts as falling.
    statusHero = StatusHero::fall;
}

}  // namespace game
