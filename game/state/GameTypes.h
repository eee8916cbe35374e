#pragma once

// The enumerations every subsystem of the game shares. Values are stored and compared as the
// numbers given here, so their order never changes.

namespace game {

/// State of the game: menu, a run in its phases, or its end.
enum class StatusGame : int {
    menu = 0,
    start = 1,
    play = 2,
    pause = 3,  // declared but never entered: pausing stops time instead
    flyScene = 4,
    over = 5,
    bonusEffect = 6,
    stop = 7,
};

/// What the hero is doing.
enum class StatusHero : int {
    idle = 0,
    run = 1,
    jump = 2,
    down = 3,
    left = 4,
    right = 5,
    fall = 6,
    fallA = 7,  // crashed head-on or from behind
    fallB = 8,  // thrown out of the scene, or the online race stopped
    fallC = 9,  // caught by the chaser
};

/// Kinds of hero animation: run families, jumps, falls, side moves, rolls, hoverboard call,
/// balloon, wall rides, looks aside, the menu pose and the deaths. The code tests the ranges
/// runNormal…runJumper and jumpNormal…fallJumper, so each family stays together.
enum class TypeAniRun : int {
    none = 0,
    runNormal,
    runMagnet,
    runSkis,
    runSkisMagnet,
    runRocket,
    runRocketMagnet,
    runCable,
    runCableMagnet,
    runJumper,
    runBonus,
    jumpNormal,
    jumpPower,
    jumpMagnet,
    jumpMagnetPower,
    jumpSkis,
    jumpSkisPower,
    jumpSkisMagnet,
    jumpSkisMagnetPower,
    fallNormal,
    fallMagnet,
    fallSkis,
    fallSkisMagnet,
    fallRocket,
    fallJumper,
    fallCable,
    moveNormalLeft,
    moveNormalRight,
    moveMagnetLeft,
    moveMagnetRight,
    moveSkisLeft,
    moveSkisRight,
    moveSkisMagnetLeft,
    moveSkisMagnetRight,
    moveRocketLeft,
    moveRocketRight,
    moveRocketMagnetLeft,
    moveRocketMagnetRight,
    moveCableLeft,
    moveCableRight,
    moveCableMagnetLeft,
    moveCableMagnetRight,
    downNormal,
    downMagnet,
    downSkis,
    downSkisMagnet,
    callSkis,
    balloonUp,
    balloonDriver,
    balloonDown,
    wallLeftSkis,
    wallRightSkis,
    wallLeftSkisMagnet,
    wallRightSkisMagnet,
    seeSideLeft,
    seeSideRight,
    idleMenu,
    dieFront,
    dieBack,
    dieBackScene,
    dieCatch,  // 60
};

/// Kinds of item on the track.
enum class TypeItems : int {
    coin = 0,
    key,
    sneaker,
    magnet,
    jetpack,
    trampoline,
    xpoint,
    hoverboard,
    scoreBooster,
    headStart,
    mysteryBox,
    hoverbike,
    balloon,
    missions,
    challenge,
    nextGate,
    roadBonus,
    boxBonus,
    startTunner,
    endTunner,
};

/// What pulls coins towards the hero.
enum class TypeMagnet : int { magnet = 0, sneaker = 1, hoverboard = 2 };

/// Which face of the hero's body a contact touched.
enum class TypeCollider : int { top = 0, bottom = 1, right = 2, left = 3, front = 4, slower = 5 };

/// How the hero falls after a fatal contact.
enum class TypeFalling : int { front = 0, back = 1, backScene = 2, policeCatch = 3 };

/// How a barrier treats the hero.
enum class TypeBarrier : int { normal = 0, alwaysFall = 1, neverFall = 2, slowSpeed = 3 };

/// Life of one advert.
enum class AdsState : int { None = 0, Created = 1, Loading = 2, Loaded = 3, Error = 4 };

}  // namespace game
