/*
 * Turns values of the shared enumerations into text through one table per enumeration. Each
 * ValueName overload is picked by its argument's type and hands its table to NameIn, which indexes
 * it by the numeric value. The views point at string literals, so callers may keep them for as
 * long as the program runs.
 */
#include "game/state/TypeNames.h"

#include <array>

namespace game {
namespace {

// A negative value turns into a huge index in the cast, so one bounds check covers both ends. With
// the 8 names of kStatusGame, 0 gives "menu", 7 gives "stop" and 8 gives "?".
template <class Enum, std::size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view("?");
}

// In this and the tables below, a name's place is its enumerator's number, so a change of order in
// an enumeration must be repeated here; the compiler does not check it. Too many names for the
// stated size fail to compile, but too few leave empty names at the end.
constexpr std::array<std::string_view, 8> kStatusGame = {"menu", "start", "play", "pause", "flyScene", "over", "bonusEffect", "stop"};
constexpr std::array<std::string_view, 10> kStatusHero = {"idle", "run", "jump", "down", "left", "right", "fall", "fallA", "fallB", "fallC"};
// A name put in the middle shifts all later ones: "jumpNormal" is 11 and "dieCatch" is 60, the
// last valid index.
constexpr std::array<std::string_view, 61> kTypeAniRun = {"none", "runNormal", "runMagnet", "runSkis", "runSkisMagnet", "runRocket", "runRocketMagnet", "runCable", "runCableMagnet", "runJumper", "runBonus", "jumpNormal", "jumpPower", "jumpMagnet", "jumpMagnetPower", "jumpSkis", "jumpSkisPower", "jumpSkisMagnet", "jumpSkisMagnetPower", "fallNormal", "fallMagnet", "fallSkis", "fallSkisMagnet", "fallRocket", "fallJumper", "fallCable", "moveNormalLeft", "moveNormalRight", "moveMagnetLeft", "moveMagnetRight", "moveSkisLeft", "moveSkisRight", "moveSkisMagnetLeft", "moveSkisMagnetRight", "moveRocketLeft", "moveRocketRight", "moveRocketMagnetLeft", "moveRocketMagnetRight", "moveCableLeft", "moveCableRight", "moveCableMagnetLeft", "moveCableMagnetRight", "downNormal", "downMagnet", "downSkis", "downSkisMagnet", "callSkis", "balloonUp", "balloonDriver", "balloonDown", "wallLeftSkis", "wallRightSkis", "wallLeftSkisMagnet", "wallRightSkisMagnet", "seeSideLeft", "seeSideRight", "idleMenu", "dieFront", "dieBack", "dieBackScene", "dieCatch"};
constexpr std::array<std::string_view, 20> kTypeItems = {"coin", "key", "sneaker", "magnet", "jetpack", "trampoline", "xpoint", "hoverboard", "scoreBooster", "headStart", "mysteryBox", "hoverbike", "balloon", "missions", "challenge", "nextGate", "roadBonus", "boxBonus", "startTunner", "endTunner"};
// Numbered apart from kTypeItems: "magnet" is 0 here and 3 there, so the two enumerations' numbers
// cannot be exchanged.
constexpr std::array<std::string_view, 3> kTypeMagnet = {"magnet", "sneaker", "hoverboard"};
constexpr std::array<std::string_view, 6> kTypeCollider = {"top", "bottom", "right", "left", "front", "slower"};
// "front" is also in kTypeCollider, so a dump needs to say which enumeration a name belongs to.
constexpr std::array<std::string_view, 4> kTypeFalling = {"front", "back", "backScene", "policeCatch"};
constexpr std::array<std::string_view, 4> kTypeBarrier = {"normal", "alwaysFall", "neverFall", "slowSpeed"};
constexpr std::array<std::string_view, 5> kAdsState = {"None", "Created", "Loading", "Loaded", "Error"};

}  // namespace

std::string_view ValueName(StatusGame value) {
    return NameIn(kStatusGame, value);
}
std::string_view ValueName(StatusHero value) {
    return NameIn(kStatusHero, value);
}
std::string_view ValueName(TypeAniRun value) {
    return NameIn(kTypeAniRun, value);
}
std::string_view ValueName(TypeItems value) {
    return NameIn(kTypeItems, value);
}
std::string_view ValueName(TypeMagnet value) {
    return NameIn(kTypeMagnet, value);
}
std::string_view ValueName(TypeCollider value) {
    return NameIn(kTypeCollider, value);
}
std::string_view ValueName(TypeFalling value) {
    return NameIn(kTypeFalling, value);
}
std::string_view ValueName(TypeBarrier value) {
    return NameIn(kTypeBarrier, value);
}
std::string_view ValueName(AdsState value) {
    return NameIn(kAdsState, value);
}

}  // namespace game
