// Timed power-ups ending, the run families they switch between, and the fly effect of flights.
#include <array>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"

namespace game {

using T = TypeAniRun;

namespace {

// Each run family without the magnet and its twin with it.
constexpr std::array<std::pair<T, T>, 4> kMagnetTwins = {{{T::runNormal, T::runMagnet},
                                                          {T::runSkis, T::runSkisMagnet},
                                                          {T::runRocket, T::runRocketMagnet},
                                                          {T::runCable, T::runCableMagnet}}};

// The family a magnet taken (add) or ended leads to; none when it does not change.
std::optional<T> MagnetFamily(T family, bool add) {
    // Adding looks for the family on the left of each pair, ending looks on the right. runRocket
    // with add gives runRocketMagnet; runJumper is in no pair, so it gives none and the caller
    // leaves the run alone.
    for (const auto& [without, with] : kMagnetTwins) {
        if (family == (add ? without : with))
            return add ? with : without;
    }
    return std::nullopt;
}

void RemoveWorn(engine::Transform& hero, const char* name) {
    Modules::RemoveModelUseItem(hero, name);
}

}  // namespace

// setAni is false when the caller picks the next clip itself, as SetAniAddBonus does; the flag and
// the model are cleared either way.
void HeroController::RemoveSkisItem(bool setAni) {
    Modules::useSkis = false;
    if (Modules::mainCharacter)
        RemoveWorn(Modules::mainCharacter->transform(), "Skis");
    skisNow.reset();
    if (setAni)
        SetAniRemoveSkis();
}

// Takes no setAni, unlike its neighbours: this method changes no run family, so only the flag and
// both shoes go.
void HeroController::RemovePowerItem() {
    Modules::usePower = false;
    RemoveWorn(transform(), "ShoeLeft");
    RemoveWorn(transform(), "ShoeRight");
}

void HeroController::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    RemoveWorn(transform(), "Magnet");
    if (setAni)
        SetAniRemoveMagnet();
}

// The flag goes first and the fly effect last. SetAniRemoveJumperRocketCable can still tell which
// flight ended, because it reads typeAniRun and not the flag.
void HeroController::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    RemoveWorn(transform(), "Rocket");
    if (setAni)
        SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

// The trampoline jump wears no model, so there is nothing to take off.
void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    if (setAni)
        SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    RemoveWorn(transform(), "Cable");
    if (setAni)
        SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

// The check lets SetAniAddBonus call this without testing first. numberXpoint keeps its value
// after the end, so a second subtraction would turn 6 into 3 and then 0.
void HeroController::RemoveXPointItem() {
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        UpdateXPoint();
    }
    Modules::useXPoint = false;
}

// Families.

void HeroController::SwitchRunFamily(T family) {
    // Stored even during the balloon ride, so that a magnet ending then is still reflected in the
    // family used afterwards.
    typeAniRun = family;
    // A looping run clip over the balloon's own would never end, and the ride waits for it.
    if (Modules::statusGame != StatusGame::flyScene)
        PlayRunClip();
}

void HeroController::SetAniAddMagnet() {
    if (const std::optional<T> family = MagnetFamily(typeAniRun, true))
        SwitchRunFamily(*family);
    // Runs even when the family did not change, as for a magnet taken during a trampoline jump.
    ResetDown(false, false);
}

void HeroController::SetAniRemoveMagnet() {
    if (const std::optional<T> family = MagnetFamily(typeAniRun, false))
        SwitchRunFamily(*family);
    ResetDown(false, false);
}

// Only the two board families change. If the board ends during a flight, the flight's family and
// clip stay as they are.
void HeroController::SetAniRemoveSkis() {
    if (typeAniRun == T::runSkisMagnet)
        SwitchRunFamily(T::runMagnet);
    else if (typeAniRun == T::runSkis)
        SwitchRunFamily(T::runNormal);
    ResetDown(false, false);
}

// A new flight ends the others; the board waits hidden until the hero runs on it again.
void HeroController::EndFlightsForNewOne(bool keepRocket, bool keepCable) {
    skisHide = Modules::HideModelUseItem(transform(), "Skis");
    // Flag and model are cleared directly rather than through RemoveCableItem, whose
    // RemoveEffectItemFly would undo the speed and width TakeOff has just set for the new flight.
    if (!keepCable && Modules::useCable) {
        Modules::useCable = false;
        RemoveWorn(transform(), "Cable");
    }
    if (!keepRocket && Modules::useRocket) {
        Modules::useRocket = false;
        RemoveWorn(transform(), "Rocket");
    }
    Modules::useJumper = false;
}

void HeroController::SetAniAddRocket() {
    // The hoverbike's timer panel goes along with its flight, so only the new flight's panel
    // remains.
    RemoveProgress(TypeItems::hoverbike);
    EndFlightsForNewOne(true, false);
    // The magnet outlasts a change of flight, so the family is chosen from its flag and not from
    // the previous family.
    typeAniRun = Modules::useMagnet ? T::runRocketMagnet : T::runRocket;
    PlayRunClip();
}

void HeroController::SetAniAddCable() {
    RemoveProgress(TypeItems::jetpack);
    EndFlightsForNewOne(false, true);
    typeAniRun = Modules::useMagnet ? T::runCableMagnet : T::runCable;
    PlayRunClip();
}

// Unlike the timed flights, this ends the others through their full Remove methods, which reset
// speed and width. RunFunctionItem therefore calls CreateEffectItemFly only afterwards.
void HeroController::SetAniAddJumper() {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    skisHide = Modules::HideModelUseItem(transform(), "Skis");
    if (Modules::useCable)
        RemoveCableItem(false);
    if (Modules::useRocket)
        RemoveRocketItem(false);
    typeAniRun = T::runJumper;
    CallAniNew(aniRunJumper, T::runJumper, false, 1, 0, -1);
    ResetDown(false, false);
}

void HeroController::SetAniAddBalloon() {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    // Neither flight is kept. Speed and width need no reset here, as the balloon case has already
    // called RemoveEffectItemFly.
    EndFlightsForNewOne(false, false);
    SetAniAfterFall();
    // Requested last, so that the balloon's clip follows whatever SetAniAfterFall does.
    CallAniNew(aniMoveUp, T::balloonUp, false, 1, 0, -1);
}

void HeroController::SetAniAddBonus() {
    // Panels are closed first; the tests below then end those items whose flags are still set.
    // Each removal passes false where it can, since the bonus clip at the end replaces the run
    // clips.
    for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet,
                           TypeItems::xpoint, TypeItems::jetpack, TypeItems::hoverbike})
        RemoveProgress(kind);
    if (Modules::useSkis)
        RemoveSkisItem(false);
    if (Modules::usePower)
        RemovePowerItem();
    if (Modules::useMagnet)
        RemoveMagnetItem(false);
    RemoveXPointItem();
    if (Modules::useCable)
        RemoveCableItem(false);
    if (Modules::useRocket)
        RemoveRocketItem(false);
    // Board, magnet and flights are all gone by now, so the plain run is the family to return to
    // after the road.
    typeAniRun = T::runNormal;
    CallAniNew(aniRunBonus, T::runBonus, false, 1, 0, -1);
}

void HeroController::SetAniRemoveJumperRocketCable() {
    // Read from the run family because the callers have already cleared useRocket, useCable or
    // useJumper.
    const bool rocket = typeAniRun == T::runRocket || typeAniRun == T::runRocketMagnet;
    const bool cable = typeAniRun == T::runCable || typeAniRun == T::runCableMagnet;
    // At most one fall clip plays, and only if it is set. SetAniAfterFall follows in each case, so
    // a missing clip does not stop the return to the run.
    if (aniFallRocket && rocket)
        CallAniNew(aniFallRocket, T::fallRocket, false, 1, 0, -1);
    else if (aniFallJumper && typeAniRun == T::runJumper)
        CallAniNew(aniFallJumper, T::fallJumper, false, 1, 0, -1);
    else if (aniFallCable && cable)
        CallAniNew(aniFallCable, T::fallCable, false, 1, 0, -1);
    SetAniAfterFall();
}

// Fly effect.

void HeroController::CreateEffectItemFly(float speedMore) {
    // Assigned, not multiplied onto the current value, so a renewed flight does not speed up
    // further and a stumble's slow-down is replaced.
    Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
    if (Modules::parSpeedFly)
        Modules::parSpeedFly->Play();
    if (myCollider) {
        engine::Transform& col = myCollider->transform();
        engine::Vector3 scale = col.localScale();
        // Worked out from originScaleX and not from the current width: 0.5 becomes 1, and a second
        // call still gives 1.
        scale.x = 2 * originScaleX;
        col.SetLocalScale(scale);
    }
}

// Undoes CreateEffectItemFly: speed factor back to 1, particles stopped, collider back to its
// original width. These are fixed values, so calling it twice or without a flight gives the same
// result.
void HeroController::RemoveEffectItemFly() {
    Modules::speedAddMoreUse = 1;
    if (Modules::parSpeedFly)
        Modules::parSpeedFly->Stop();
    if (myCollider) {
        engine::Transform& col = myCollider->transform();
        engine::Vector3 scale = col.localScale();
        scale.x = originScaleX;
        col.SetLocalScale(scale);
    }
}

}  // namespace game
