// The officer's clips, as pose curves on the shared figure's bones. The chaser plays them at
// 0.75x (numEditSpeed), so lengths are chosen for that speed.
#include "content/chaser/ChaserClips.h"

#include <cmath>

#include "content/hero/HeroPose.h"
#include "engine/core/Mathf.h"
#include "game/run/track/EnemyController.h"

namespace content {
namespace {

using engine::Vector3;
using Pose = HeroPose;
constexpr float kTau = 6.2831853f;

using pose::Hump;
using pose::Wave;

// A heavy, determined run: long strides, fists pumping high.
Pose Run(float phase) {
    Pose p;
    const float s = Wave(phase);
    p.spine = Vector3(-14, 0, 0);
    p.head = Vector3(8, 0, 0);
    p.legL = Vector3(-50 * s, 0, 0);
    p.legR = Vector3(50 * s, 0, 0);
    p.shinL = Vector3(30 + 55 * std::max(0.0f, s), 0, 0);
    p.shinR = Vector3(30 + 55 * std::max(0.0f, -s), 0, 0);
    p.armL = Vector3(50 * s, 0, -10);
    p.armR = Vector3(-50 * s, 0, 10);
    p.foreL = p.foreR = Vector3(-85, 0, 0);
    p.bodyOffset = Vector3(0, 0.1f * std::abs(std::cos(kTau * phase)), 0);
    return p;
}

// Knees tucked over the jump, arms thrown up.
Pose Jump(float phase) {
    Pose p;
    const float h = Hump(phase);
    p.spine = Vector3(-10, 0, 0);
    p.legL = Vector3(-60 * h, 0, 0);
    p.legR = Vector3(-20 * h, 0, 0);
    p.shinL = Vector3(90 * h, 0, 0);
    p.shinR = Vector3(60 * h, 0, 0);
    p.armL = Vector3(-120 * h, 0, -20);
    p.armR = Vector3(-120 * h, 0, 20);
    p.bodyOffset = Vector3(0, 0.3f * h, 0);
    return p;
}

// Dropping from a height: arms out, legs braced for the landing.
Pose Fall(float phase) {
    Pose p;
    p.spine = Vector3(-5, 0, 0);
    p.armL = Vector3(-30, 0, -70 + 10 * Wave(phase, 2));
    p.armR = Vector3(-30, 0, 70 - 10 * Wave(phase, 2));
    p.legL = Vector3(-25, 0, -5);
    p.legR = Vector3(-10, 0, 5);
    p.shinL = p.shinR = Vector3(40, 0, 0);
    return p;
}

// Dazed after the hero's crash: swaying on the spot, a hand to the head.
Pose Stunned(float phase) {
    Pose p;
    const float s = Wave(phase, 2);
    p.body = Vector3(0, 0, 6 * s);
    p.spine = Vector3(10, 0, 8 * s);
    p.head = Vector3(15, 20 * s, 10 * s);
    p.armR = Vector3(-150, 0, 25);
    p.foreR = Vector3(-60, 0, 0);
    p.armL = Vector3(0, 0, -20);
    p.legL = Vector3(0, 0, -6);
    p.legR = Vector3(0, 0, 6);
    return p;
}

// The catch: a lunge forward, both arms reaching to grab.
Pose Attack(float phase) {
    Pose p;
    const float reach = engine::Mathf::Clamp01(phase * 2.5f);
    p.spine = Vector3(-35 * reach, 0, 0);
    p.head = Vector3(20 * reach, 0, 0);
    p.armL = Vector3(-95 * reach, 0, -10);
    p.armR = Vector3(-95 * reach, 0, 10);
    p.foreL = p.foreR = Vector3(-10 * reach, 0, 0);
    p.legL = Vector3(-40 * reach, 0, 0);
    p.legR = Vector3(25 * reach, 0, 0);
    p.shinL = Vector3(35 * reach, 0, 0);
    p.shinR = Vector3(15 * reach, 0, 0);
    p.bodyOffset = Vector3(0, -0.15f * reach, 0.6f * reach);
    return p;
}

// Waiting at the menu: hands on the belt, weight shifting, a look around.
Pose Idle(float phase) {
    Pose p;
    const float s = Wave(phase);
    p.body = Vector3(0, 0, 2 * s);
    p.head = Vector3(0, 25 * Wave(phase, 0.5f), 0);
    p.armL = Vector3(0, 0, -35);
    p.armR = Vector3(0, 0, 35);
    p.foreL = Vector3(-70, 0, -40);
    p.foreR = Vector3(-70, 0, 40);
    p.legL = Vector3(0, 0, -4 + 2 * s);
    p.legR = Vector3(0, 0, 4 + 2 * s);
    return p;
}

}  // namespace

void AssignChaserClips(game::EnemyController& chaser) {
    chaser.aniRun = SampleClip("ChaserRun", 0.5f, 16, Run);
    chaser.aniJump = SampleClip("ChaserJump", 0.6f, 12, Jump);
    chaser.aniFall = SampleClip("ChaserFall", 0.5f, 8, Fall);
    chaser.aniStan = SampleClip("ChaserStan", 1.5f, 24, Stunned);
    chaser.aniAttack = SampleClip("ChaserAttack", 1.0f, 16, Attack);
    chaser.aniIdleStart = SampleClip("ChaserIdle", 3.0f, 24, Idle);
}

}  // namespace content
