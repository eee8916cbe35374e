// The hero's clips, authored as pose curves and sampled into keyframed clips. Lengths are in
// clip seconds: the hero plays run clips at 1.75x, jumps at 5.25x, rolls, falls and deaths at 3x
// and side moves at 2.25x, so the lengths below are chosen to look right at those speeds.
#include "content/hero/HeroClips.h"

#include <algorithm>
#include <cmath>

#include "content/hero/HeroPose.h"
#include "engine/core/Mathf.h"
#include "game/run/hero/HeroController.h"

namespace content {
namespace {

using engine::Vector3;
using Pose = HeroPose;
// One full turn in radians. RunPose needs it because std::cos takes radians, while phase counts
// fractions of a clip.
constexpr float kTau = 6.2831853f;

using pose::Ease;
using pose::Hump;
using pose::Wave;

// The stride that the styled run, the bonus run, the trampoline and sneaker jumps, the look back
// and the hop onto the board all start from, so a change here reaches each of them. Thighs swing
// against each other and each arm swings against the leg on its own side: with s at 1 the left
// thigh is at -45 degrees and the left arm at 40, the right thigh at 45 and the right arm at -40.
Pose RunPose(float phase) {
    Pose p;
    const float s = Wave(phase);
    p.spine = Vector3(-10, 0, 0);
    p.legL = Vector3(-45 * s, 0, 0);
    p.legR = Vector3(45 * s, 0, 0);
    // Each knee keeps a bend of 25 degrees, and max adds up to 50 more only in the half of the
    // cycle when its own thigh swings to negative x. With s at 1 the left shin is at 75 and the
    // right at 25.
    p.shinL = Vector3(25 + 50 * std::max(0.0f, s), 0, 0);
    p.shinR = Vector3(25 + 50 * std::max(0.0f, -s), 0, 0);
    p.footL = Vector3(-10 * s, 0, 0);
    p.footR = Vector3(10 * s, 0, 0);
    p.armL = Vector3(40 * s, 0, -8);
    p.armR = Vector3(-40 * s, 0, 8);
    p.foreL = p.foreR = Vector3(-70, 0, 0);
    // Taking abs of the cosine gives two bounces per cycle, one for each step: 0.08 at phases 0
    // and 0.5, and 0 at phases 0.25 and 0.75.
    p.bodyOffset = Vector3(0, 0.08f * std::abs(std::cos(kTau * phase)), 0);
    return p;
}

// The right hand holds the magnet out in front.
Pose WithMagnet(Pose p) {
    // Both joints are replaced, not added to, so the base curve's right arm motion is lost while
    // its other limbs carry on.
    p.armR = Vector3(-85, 0, 10);
    p.foreR = Vector3(-5, 0, 0);
    return p;
}

// Sideways on the board, knees soft, arms out for balance.
Pose BoardPose(float phase) {
    Pose p;
    const float s = Wave(phase);
    // The spine's -20 yaw below takes back most of this 30, so the feet stand across the board
    // while the chest turns nearer to the front.
    p.body = Vector3(0, 30, 2 * s);
    p.bodyOffset = Vector3(0, 0.2f + 0.04f * s, 0);
    p.legL = Vector3(-25, 0, -10);
    p.legR = Vector3(-25, 0, 10);
    p.shinL = p.shinR = Vector3(45, 0, 0);
    p.footL = p.footR = Vector3(-20, 0, 0);
    p.spine = Vector3(-12, -20, 0);
    // Both arms add 6 * s with the same sign, so they tip together like a balancing pole; opposite
    // signs would make them flap.
    p.armL = Vector3(0, 0, -55 + 6 * s);
    p.armR = Vector3(0, 0, 55 + 6 * s);
    p.foreL = Vector3(0, 0, -15);
    p.foreR = Vector3(0, 0, 15);
    return p;
}

// Flying with the jetpack: legs trailing, arms swept back.
Pose RocketPose(float phase) {
    Pose p;
    const float s = Wave(phase);
    p.spine = Vector3(-25, 0, 0);
    // The legs rest at different angles and drift against each other: with s at 1 they stand at 24
    // and 22 degrees, with s at -1 at 16 and 30.
    p.legL = Vector3(20 + 4 * s, 0, -3);
    p.legR = Vector3(26 - 4 * s, 0, 3);
    p.shinL = p.shinR = Vector3(20, 0, 0);
    p.armL = Vector3(35, 0, -20);
    p.armR = Vector3(35, 0, 20);
    p.foreL = p.foreR = Vector3(-15, 0, 0);
    p.bodyOffset = Vector3(0, 0.1f * s, 0);
    return p;
}

// Seated on the hoverbike with both hands on the bar.
Pose CablePose(float phase) {
    Pose p;
    const float s = Wave(phase);
    // Only this offset moves. The joints hold still, so the figure bobs as one piece and the hands
    // stay in place relative to the seat.
    p.bodyOffset = Vector3(0, 0.35f + 0.05f * s, 0);
    p.spine = Vector3(-20, 0, 0);
    p.legL = Vector3(-80, 0, -10);
    p.legR = Vector3(-80, 0, 10);
    p.shinL = p.shinR = Vector3(85, 0, 0);
    p.armL = Vector3(-65, 0, -12);
    p.armR = Vector3(-65, 0, 12);
    p.foreL = p.foreR = Vector3(-20, 0, 0);
    return p;
}

// High in the air after the trampoline: arms up, legs pedalling slowly.
Pose JumperPose(float phase) {
    Pose p = RunPose(phase);
    // Scaling x alone keeps the stride's rhythm but shrinks its swing from 45 degrees to 27. The
    // shins keep the run's full bend.
    p.legL.x *= 0.6f;
    p.legR.x *= 0.6f;
    p.armL = Vector3(-10, 0, -150 + 10 * Wave(phase));
    p.armR = Vector3(-10, 0, 150 - 10 * Wave(phase));
    p.foreL = p.foreR = Vector3(0);
    // Clears the bounce inherited from RunPose, which belongs to feet striking the ground.
    p.bodyOffset = Vector3(0);
    return p;
}

// Cheering run on the bonus road.
Pose BonusPose(float phase) {
    Pose p = RunPose(phase);
    // The arms are replaced, but the legs and the bounce stay those of RunPose, since this hero is
    // still on the ground.
    p.armL = Vector3(-20, 0, -140 + 15 * Wave(phase, 2));
    p.armR = Vector3(-20, 0, 140 - 15 * Wave(phase, 2));
    p.foreL = p.foreR = Vector3(0);
    return p;
}

// Take-off crouch, tuck at the top, legs reaching for the landing.
Pose JumpTuck(float phase) {
    Pose p;
    // The comparison cuts the crouch off at phase 0.18, so no value Hump gives beyond the end of
    // its arc can reach the rest of the jump.
    const float crouch = Hump(phase / 0.18f) * (phase < 0.18f ? 1.0f : 0.0f);
    // An envelope used throughout these curves: the first Ease brings the pose in, the complement
    // of the second takes it out again. Here the tuck comes in over phases 0.15 to 0.4 and leaves
    // over 0.7 to 0.95. At a full tuck the thighs stand at -25 - 75 = -100 degrees and the shins
    // at 120.
    const float tuck = Ease(phase, 0.15f, 0.4f) * (1 - Ease(phase, 0.7f, 0.95f));
    p.bodyOffset = Vector3(0, -0.3f * crouch, 0);
    p.spine = Vector3(-10 - 15 * tuck, 0, 0);
    p.legL = p.legR = Vector3(-25 - 75 * tuck, 0, 0);
    // The splay has to follow the shared assignment above, which would overwrite it.
    p.legL.z = -5;
    p.legR.z = 5;
    p.shinL = p.shinR = Vector3(30 + 90 * tuck, 0, 0);
    p.armL = Vector3(-30 - 100 * tuck, 0, -25);
    p.armR = Vector3(-30 - 100 * tuck, 0, 25);
    p.foreL = p.foreR = Vector3(-30, 0, 0);
    return p;
}

// A running leap: legs split, one arm thrown up.
Pose JumpSplit(float phase) {
    Pose p;
    const float air = Ease(phase, 0.1f, 0.35f) * (1 - Ease(phase, 0.75f, 1.0f));
    p.spine = Vector3(-12, 0, 0);
    // With air at 1 the left thigh is at -80 and the right at 55, a split of 135 degrees.
    p.legL = Vector3(-70 * air - 10, 0, 0);
    p.legR = Vector3(55 * air, 0, 0);
    p.shinL = Vector3(15, 0, 0);
    p.shinR = Vector3(20 + 50 * air, 0, 0);
    p.armL = Vector3(30 * air, 0, -30);
    p.armR = Vector3(-160 * air, 0, 20);
    p.foreL = Vector3(-40, 0, 0);
    p.foreR = Vector3(-10, 0, 0);
    return p;
}

// Legs cycling in the air: the long sneaker jump.
Pose JumpPowerPose(float phase) {
    Pose p = RunPose(phase);
    // The forearms keep the 70 degree bend from RunPose; only the upper arms are widened to 40
    // degrees and given a smaller swing.
    p.armL = Vector3(-30 + 20 * Wave(phase), 0, -40);
    p.armR = Vector3(-30 - 20 * Wave(phase), 0, 40);
    return p;
}

// A board jump: crouch and grab the board's edge.
Pose BoardJump(float phase) {
    // Taken at a fixed phase, so the board's sway stands still during the jump and only grab moves
    // the figure.
    Pose p = BoardPose(0);
    const float grab = Ease(phase, 0.15f, 0.35f) * (1 - Ease(phase, 0.7f, 0.95f));
    p.legL.x = p.legR.x = -25 - 60 * grab;
    p.shinL = p.shinR = Vector3(45 + 60 * grab, 0, 0);
    // The right arm comes down from 55 degrees towards 15 while reaching to x = -50, which brings
    // the hand to the board's edge. The left arm stays out for balance.
    p.armR = Vector3(-20 - 30 * grab, 0, 55 - 40 * grab);
    p.foreR = Vector3(-40 * grab, 0, 0);
    p.body.z = 0;
    return p;
}

// Board jump with a full turn of the board.
Pose BoardSpin(float phase) {
    Pose p = BoardJump(phase);
    // Turns from 30 to 390 degrees, which is the same facing as 30, so the spin ends in the stance
    // it began with. A turn that is not a multiple of 360 would leave a snap at the end.
    p.body.y = 30 + 360 * Ease(phase, 0.15f, 0.8f);
    return p;
}

// A forward roll: crouch, somersault, stand.
Pose RollPose(float phase) {
    Pose p;
    const float tuck = Ease(phase, 0, 0.15f) * (1 - Ease(phase, 0.8f, 1.0f));
    // The turn finishes at phase 0.8, exactly when tuck begins to open, so the figure straightens
    // only once it is upright again.
    const float turn = Ease(phase, 0.12f, 0.8f);
    p.body = Vector3(360 * turn, 0, 0);
    // The sine is 0 at both ends of the turn and 1 halfway, lifting the body most while it is
    // upside down. At turn 0.5 with a full tuck the offset is 0.7 - 0.2 = 0.5.
    p.bodyOffset = Vector3(0, -0.2f * tuck + 0.7f * std::sin(engine::Mathf::PI * turn), 0);
    p.spine = Vector3(-40 * tuck, 0, 0);
    p.head = Vector3(-30 * tuck, 0, 0);
    p.legL = p.legR = Vector3(-120 * tuck, 0, 0);
    p.shinL = p.shinR = Vector3(130 * tuck, 0, 0);
    p.armL = Vector3(-70 * tuck, 0, -15);
    p.armR = Vector3(-70 * tuck, 0, 15);
    p.foreL = p.foreR = Vector3(-60 * tuck, 0, 0);
    return p;
}

// A low slide, leaning back with the legs in front.
Pose SlidePose(float phase) {
    Pose p;
    const float low = Ease(phase, 0, 0.15f) * (1 - Ease(phase, 0.82f, 1.0f));
    p.body = Vector3(-55 * low, 0, 0);
    // Raises the body and shifts it back while it leans, all scaled by low so that the offset
    // returns to zero with the lean.
    p.bodyOffset = Vector3(0, 0.35f * low, -0.2f * low);
    p.legL = Vector3(-70 * low, 0, -5);
    p.legR = Vector3(-40 * low, 0, 5);
    p.shinL = Vector3(10, 0, 0);
    p.shinR = Vector3(70 * low, 0, 0);
    p.armL = Vector3(40 * low, 0, -40 * low);
    p.armR = Vector3(-60 * low, 0, 30);
    return p;
}

// The board variant of the roll: a deep crouch on the board.
Pose BoardDuck(float phase) {
    Pose p = BoardPose(phase);
    const float low = Ease(phase, 0, 0.15f) * (1 - Ease(phase, 0.82f, 1.0f));
    // Only x is written here, and the drop below is subtracted, so the leg splay and the bob of
    // BoardPose survive. With low at 1 the thighs are at -95 and the shins at 125.
    p.legL.x = p.legR.x = -25 - 70 * low;
    p.shinL = p.shinR = Vector3(45 + 80 * low, 0, 0);
    p.spine.x = -12 - 40 * low;
    p.bodyOffset.y -= 0.55f * low;
    return p;
}

// A lean into a lane change; left is +z tilt (towards -x).
PoseCurve Lean(PoseCurve base, float side) {
    // Captured by value, because the returned curve outlives this call and its parameters.
    return [base, side](float phase) {
        Pose p = base(phase);
        const float lean = Hump(phase);
        // Everything is added on top of the base pose, so any curve can be leaned. At the peak the
        // body gives 18 degrees and the spine 8 more, both towards the given side, while the arms
        // spread by 25 each whichever side it is.
        p.body.z += side * 18 * lean;
        p.spine.z += side * 8 * lean;
        p.armL.z -= 25 * lean;
        p.armR.z += 25 * lean;
        return p;
    };
}

// Helpless flailing. The arms share the sign of 25 * s, so they swing to the same side: with s at
// 1 they stand at -105 and 155 degrees. There is no envelope, so the motion runs the whole clip,
// and ThrownPose reuses it for the limbs.
Pose FallPose(float phase) {
    Pose p;
    const float s = Wave(phase, 2);
    p.armL = Vector3(-20, 0, -130 + 25 * s);
    p.armR = Vector3(-20, 0, 130 + 25 * s);
    p.legL = Vector3(-30 * s - 10, 0, -5);
    p.legR = Vector3(30 * s - 10, 0, 5);
    p.shinL = p.shinR = Vector3(40, 0, 0);
    p.head = Vector3(15, 0, 0);
    return p;
}

// Knocked over: tip about the feet by `angle` (negative is backwards), arms flung out.
PoseCurve Topple(float angle) {
    return [angle](float phase) {
        Pose p;
        // The fall is over at phase 0.45 and the figure lies still from there on. In a 3 second
        // clip played at 3x, that is 0.45 seconds of falling.
        const float t = Ease(phase, 0, 0.45f);
        p.body = Vector3(angle * t, 0, 0);
        p.bodyOffset = Vector3(0, 0.3f * t, 0);
        p.armL = Vector3(0, 0, -90 * t);
        p.armR = Vector3(0, 0, 90 * t);
        p.legL = Vector3(-20 * t, 0, -10 * t);
        p.legR = Vector3(10 * t, 0, 10 * t);
        p.shinL = Vector3(30 * t, 0, 0);
        p.head = Vector3(-20 * t * (angle < 0 ? 1 : -1), 0, 0);
        return p;
    };
}

// Thrown back out of the scene, tumbling.
Pose ThrownPose(float phase) {
    Pose p = FallPose(phase);
    // One full turn and 40 degrees more, so the tumble ends tilted backwards and not upright. The
    // limbs keep flailing after it stops.
    p.body = Vector3(-400 * Ease(phase, 0, 0.8f), 0, 0);
    p.bodyOffset = Vector3(0, 2.5f * Hump(phase / 0.8f) + 0.3f, -4 * Ease(phase, 0, 0.8f));
    return p;
}

// Caught: hands up, down on the knees.
Pose CaughtPose(float phase) {
    Pose p;
    const float t = Ease(phase, 0, 0.4f);
    p.armL = Vector3(-10, 0, -165 * t);
    p.armR = Vector3(-10, 0, 165 * t);
    p.foreL = Vector3(0, 0, -20 * t);
    p.foreR = Vector3(0, 0, 20 * t);
    p.legL = p.legR = Vector3(-10 * t, 0, 0);
    p.shinL = p.shinR = Vector3(95 * t, 0, 0);
    // Lowers the body as the knees fold to 95 degrees, so that the knees come down to the ground.
    // Both must be tuned together; from phase 0.4 the pose is held.
    p.bodyOffset = Vector3(0, -0.62f * t, 0);
    p.head = Vector3(20 * t, 0, 0);
    return p;
}

// Quiet standing, the base of the menu and mood clips. The arms open and close together by 2
// degrees around 6, and GrabBalloon takes its arms at phase 0 as the place to start reaching from.
Pose IdlePose(float phase) {
    Pose p;
    const float s = Wave(phase);
    p.spine = Vector3(2 * s, 0, 0);
    p.head = Vector3(-3 * s, 12 * Wave(phase, 0.5f), 0);
    p.armL = Vector3(0, 0, -6 - 2 * s);
    p.armR = Vector3(0, 0, 6 + 2 * s);
    p.foreL = p.foreR = Vector3(-10, 0, 0);
    p.legL = Vector3(0, 0, -4);
    p.legR = Vector3(0, 0, 4);
    return p;
}

// Idle with the right arm raised to 146 degrees and lowered again before the end. The forearm's
// wiggle is multiplied by up as well, so the hand waves only while the arm is raised.
Pose WavePose(float phase) {
    Pose p = IdlePose(phase);
    const float up = Ease(phase, 0, 0.15f) * (1 - Ease(phase, 0.85f, 1.0f));
    p.armR = Vector3(-10, 0, 6 + 140 * up);
    p.foreR = Vector3(0, 0, 30 * up * Wave(phase, 4));
    return p;
}

// Fright: both arms fly up to 126 degrees with the forearms folded in by 100, while the head
// shakes. Each of these terms is scaled by up, so the pose settles before the clip ends.
// StyledOhNo adds the jump.
Pose OhNoPose(float phase) {
    Pose p = IdlePose(phase);
    const float up = Ease(phase, 0, 0.2f) * (1 - Ease(phase, 0.85f, 1.0f));
    p.armL = Vector3(-30 * up, 0, -6 - 120 * up);
    p.armR = Vector3(-30 * up, 0, 6 + 120 * up);
    p.foreL = Vector3(-10, 0, -100 * up);
    p.foreR = Vector3(-10, 0, 100 * up);
    p.head = Vector3(10 * up, 25 * up * Wave(phase, 3), 0);
    p.spine = Vector3(10 * up, 0, 0);
    return p;
}

// The run and the menu clips in one hero's own style.
PoseCurve StyledRun(const ClipStyle& st) {
    return [st](float phase) {
        Pose p = RunPose(phase);
        // Replaces RunPose's spine altogether. The default lean of 10 gives the same -10, so a
        // default ClipStyle reproduces RunPose exactly.
        p.spine = Vector3(-st.lean, 0, 0);
        for (Vector3* leg : {&p.legL, &p.legR, &p.footL, &p.footR})
            leg->x *= st.stride;
        // Stride scales thighs and feet but leaves the knees alone: a stride of 1.25 swings the
        // thigh 56.25 degrees in place of 45, with the same shin bend.
        p.armL.x *= st.armSwing;
        p.armR.x *= st.armSwing;
        p.bodyOffset.y *= st.bounce;
        return p;
    };
}

// The idle at a hero's own size of sway. The tilt is added after the scaling, so it stays a fixed
// angle: sway 0.6 with tilt -8 still rests the head at -8.
PoseCurve StyledIdle(const ClipStyle& st) {
    return [st](float phase) {
        Pose p = IdlePose(phase);
        p.spine *= st.sway;
        p.head = p.head * st.sway + Vector3(0, 0, st.headTilt);
        return p;
    };
}

// The menu action: a wave, a fist pumped in the air, or a little hop.
PoseCurve StyledAction(const ClipStyle& st) {
    return [st](float phase) {
        Pose p = StyledIdle(st)(phase);
        const float up = Ease(phase, 0, 0.15f) * (1 - Ease(phase, 0.85f, 1.0f));
        switch (st.action) {
            case ClipStyle::Action::wave:
                return WavePose(phase);
            case ClipStyle::Action::fistPump:
                // The pump sits inside the product with up, so it fades with the arm. Fully
                // raised, the arm moves between 105 and 155 degrees.
                p.armR = Vector3(-20, 0, 10 + (120 + 25 * Wave(phase, 3)) * up);
                p.foreR = Vector3(-60 * up, 0, 0);
                return p;
            case ClipStyle::Action::hop:
                // max drops the negative half of the wave, which would push the feet below the
                // ground; the figure stands between hops.
                p.bodyOffset = Vector3(0, 0.25f * std::max(0.0f, Wave(phase, 3)) * up, 0);
                p.armL = Vector3(0, 0, -6 - 50 * up);
                p.armR = Vector3(0, 0, 6 + 50 * up);
                return p;
        }
        // Reached only by a value outside the enumeration, which then shows the styled idle.
        return p;
    };
}

// OhNoPose with a jump added at the start. The jump's arc is squeezed into the first 0.35 of the
// clip and the second factor fades out anything after it. Startle scales both the jump's height
// and the arms: at 0.6 the arms reach 75.6 degrees where 1 gives 126.
PoseCurve StyledOhNo(const ClipStyle& st) {
    return [st](float phase) {
        Pose p = OhNoPose(phase);
        const float jump = Hump(Ease(phase, 0, 0.35f)) * (1 - Ease(phase, 0.35f, 0.6f));
        p.bodyOffset = Vector3(0, 0.12f * st.startle * jump, 0);
        p.armL.z *= st.startle;
        p.armR.z *= st.startle;
        return p;
    };
}

// Hanging from the balloon with the arms nearly straight up. The body rocks by 4 degrees and the
// legs swing against each other. GrabBalloon ends on these arms at phase 0, so the two must be
// changed together.
Pose HangPose(float phase) {
    Pose p;
    const float s = Wave(phase);
    p.armL = Vector3(0, 0, -172);
    p.armR = Vector3(0, 0, 172);
    p.legL = Vector3(-10 + 15 * s, 0, -4);
    p.legR = Vector3(-10 - 15 * s, 0, 4);
    p.shinL = p.shinR = Vector3(20, 0, 0);
    p.body = Vector3(4 * s, 0, 0);
    return p;
}

// Reaching up from the idle until the arms match HangPose at phase 0.6. The blend is linear in
// degrees: halfway, the left arm is at -89, between -6 and -172. The dip in the first 0.3 is the
// push before the reach.
Pose GrabBalloon(float phase) {
    Pose p = HangPose(0);
    const float reach = Ease(phase, 0, 0.6f);
    const Pose start = IdlePose(0);
    p.armL = glm::mix(start.armL, p.armL, reach);
    p.armR = glm::mix(start.armR, p.armR, reach);
    p.bodyOffset = Vector3(0, -0.25f * Hump(phase / 0.3f) * (phase < 0.3f ? 1.0f : 0.0f), 0);
    return p;
}

// A landing absorbed by the knees: they fold and straighten within the first 0.6 of the clip, the
// body sinking by up to 0.5 with them, and the rest is spent standing with the arms held out.
Pose LandBalloon(float phase) {
    Pose p;
    const float crouch = Hump(phase / 0.6f) * (phase < 0.6f ? 1.0f : 0.0f);
    p.legL = p.legR = Vector3(-60 * crouch, 0, 0);
    p.shinL = p.shinR = Vector3(100 * crouch, 0, 0);
    p.bodyOffset = Vector3(0, -0.5f * crouch, 0);
    p.armL = Vector3(-40 * crouch, 0, -40);
    p.armR = Vector3(-40 * crouch, 0, 40);
    return p;
}

// A hop onto the board, ending in the board stance.
Pose HopOnBoard(float phase) {
    const float t = Ease(phase, 0.1f, 0.9f);
    // Half speed, so the stride being blended away covers half a cycle during the hop.
    Pose run = RunPose(phase * 0.5f);
    Pose board = BoardPose(0);
    // Starts as the board stance, so spine, arms and feet hold it from the first frame. Only the
    // body's turn and the thighs blend over from the run.
    Pose p = board;
    p.body = glm::mix(run.body, board.body, t);
    p.legL = glm::mix(run.legL, board.legL, t) + Vector3(-50 * Hump(phase), 0, 0);
    p.legR = glm::mix(run.legR, board.legR, t) + Vector3(-50 * Hump(phase), 0, 0);
    p.shinL = p.shinR = board.shinL + Vector3(60 * Hump(phase), 0, 0);
    p.bodyOffset = Vector3(0, 0.8f * Hump(phase) + board.bodyOffset.y * t, 0);
    return p;
}

// A look over the shoulder while running; +1 looks right.
PoseCurve LookBack(float side) {
    return [side](float phase) {
        // Fits 2.2 strides into the clip, about 1.09 seconds each over its 2.4 seconds and so
        // close to the 1.05 second run. fmod brings the phase back into 0 to 1.
        Pose p = RunPose(std::fmod(phase * 2.2f, 1.0f));
        const float look = Ease(phase, 0, 0.25f) * (1 - Ease(phase, 0.75f, 1.0f));
        p.spine.y = -side * 35 * look;
        p.head.y = -side * 45 * look;
        return p;
    };
}

// Riding along a wall on the board, leaning away from it; +1 is a wall on the left.
PoseCurve WallRide(float side, bool magnet) {
    return [side, magnet](float phase) {
        Pose p = BoardPose(phase);
        // Assigned and not added, so the roll sway of BoardPose is gone while its bob stays. For
        // side 1 the arms stand at -90 and 50, for side -1 at -50 and 90: the span stays 140
        // degrees and tips with the body.
        p.body.z = -side * 30;
        p.armL.z = -side * 20 - 70;
        p.armR.z = -side * 20 + 70;
        return magnet ? WithMagnet(p) : p;
    };
}

// Puts the magnet arm on a whole curve, so each base motion needs to be written only once.
PoseCurve Magnet(PoseCurve base) {
    return [base](float phase) { return WithMagnet(base(phase)); };
}

// Samples a curve about 12 times per clip second, with a floor of 8 for short clips: 4.7 seconds
// gives 56 and 0.7 gives 8. A motion much quicker than this spacing would be lost between samples.
engine::ClipRef Clip(const std::string& name, float seconds, const PoseCurve& curve) {
    return SampleClip(name, seconds, std::max(8, static_cast<int>(seconds * 12)), curve);
}

}  // namespace

// Each mood starts from the styled idle and overwrites the joints that tell it apart. The lambdas
// hold their own copy of the idle curve.
engine::ClipRef MoodClip(HeroMood mood, const ClipStyle& style) {
    const PoseCurve idle = StyledIdle(style);
    switch (mood) {
        case HeroMood::stun:
            return Clip("IdelStun", 2, [idle](float phase) {
                Pose p = idle(phase);
                // The 0.125 shift puts the tilt out of step with the turn, so the head circles
                // instead of rocking along one line.
                p.head = Vector3(15, 20 * Wave(phase, 2), 15 * Wave(phase + 0.125f, 2));
                p.spine = Vector3(8 * Wave(phase, 2), 0, 6 * Wave(phase, 1));
                p.armL = Vector3(0, 0, -20);
                p.armR = Vector3(0, 0, 20);
                return p;
            });
        case HeroMood::win:
            return Clip("IdelWin", 1.5f, [idle](float phase) {
                Pose p = idle(phase);
                p.armL = Vector3(-10, 0, -150 - 10 * Wave(phase, 2));
                p.armR = Vector3(-10, 0, 150 + 10 * Wave(phase, 2));
                p.head = Vector3(-15, 0, 0);
                p.bodyOffset = Vector3(0, 0.15f * std::max(0.0f, Wave(phase, 2)), 0);
                return p;
            });
        case HeroMood::lose:
            // Falls through to the clip after the switch, so every path returns one, even for a
            // value outside the enumeration.
            break;
    }
    return Clip("IdelLose", 3, [idle](float phase) {
        Pose p = idle(phase);
        p.head = Vector3(35, 8 * Wave(phase), 0);
        p.spine = Vector3(18, 0, 0);
        p.armL = Vector3(5, 0, -4);
        p.armR = Vector3(5, 0, 4);
        p.foreL = p.foreR = Vector3(-5, 0, 0);
        return p;
    });
}

// Builds every clip anew and overwrites the slots of the hero passed in. Style reaches the normal
// and magnet runs, their leans and the three menu clips; the other curves are shared by all
// heroes.
void AssignHeroClips(game::HeroController& hero, const ClipStyle& style) {
    // Naming these as PoseCurve lets plain functions and the styled closure go through Magnet and
    // Lean alike.
    const PoseCurve run = StyledRun(style), board = BoardPose, rocket = RocketPose,
                    cable = CablePose;
    hero.aniRunNormal = Clip("RunNormal", 1.05f, run);
    hero.aniRunMagnet = Clip("RunMagnet", 1.05f, Magnet(run));
    hero.aniRunSkis = Clip("RunSkis", 1.6f, board);
    hero.aniRunSkisMagnet = Clip("RunSkisMagnet", 1.6f, Magnet(board));
    hero.aniRunRocket = Clip("RunRocket", 1.2f, rocket);
    hero.aniRunRocketMagnet = Clip("RunRocketMagnet", 1.2f, Magnet(rocket));
    hero.aniRunJumper = Clip("RunJumper", 1.6f, JumperPose);
    hero.aniRunCable = Clip("RunCable", 1.2f, cable);
    hero.aniRunCableMagnet = Clip("RunCableMagnet", 1.2f, Magnet(cable));
    hero.aniRunBonus = Clip("RunBonus", 1.05f, BonusPose);

    hero.aniLeftNormal = Clip("LeftNormal", 0.7f, Lean(run, 1));
    hero.aniRightNormal = Clip("RightNormal", 0.7f, Lean(run, -1));
    // Lean goes outside Magnet, so the magnet arm still opens from 10 to 35 degrees with the lean.
    // The other way round, Magnet would overwrite it.
    hero.aniLeftMagnet = Clip("LeftMagnet", 0.7f, Lean(Magnet(run), 1));
    hero.aniRightMagnet = Clip("RightMagnet", 0.7f, Lean(Magnet(run), -1));
    hero.aniLeftRocket = Clip("LeftRocket", 0.7f, Lean(rocket, 1));
    hero.aniRightRocket = Clip("RightRocket", 0.7f, Lean(rocket, -1));
    hero.aniLeftRocketMagnet = Clip("LeftRocketMagnet", 0.7f, Lean(Magnet(rocket), 1));
    hero.aniRightRocketMagnet = Clip("RightRocketMagnet", 0.7f, Lean(Magnet(rocket), -1));
    hero.aniLeftSkis = Clip("LeftSkis", 0.7f, Lean(board, 1));
    hero.aniRightSkis = Clip("RightSkis", 0.7f, Lean(board, -1));
    hero.aniLeftSkisMagnet = Clip("LeftSkisMagnet", 0.7f, Lean(Magnet(board), 1));
    hero.aniRightSkisMagnet = Clip("RightSkisMagnet", 0.7f, Lean(Magnet(board), -1));
    hero.aniLeftSkisWall = Clip("LeftSkisWall", 3, WallRide(1, false));
    hero.aniRightSkisWall = Clip("RightSkisWall", 3, WallRide(-1, false));
    hero.aniLeftSkisWallMagnet = Clip("LeftSkisWallMagnet", 3, WallRide(1, true));
    hero.aniRightSkisWallMagnet = Clip("RightSkisWallMagnet", 3, WallRide(-1, true));
    hero.aniLeftCable = {Clip("LeftCable", 0.7f, Lean(cable, 1))};
    hero.aniRightCable = {Clip("RightCable", 0.7f, Lean(cable, -1))};
    hero.aniLeftCableMagnet = {Clip("LeftCableMagnet", 0.7f, Lean(Magnet(cable), 1))};
    hero.aniRightCableMagnet = {Clip("RightCableMagnet", 0.7f, Lean(Magnet(cable), -1))};

    // The braces fill a list of variants, here two. At 5.25x a jump of 4.7 clip seconds lasts
    // about 0.9 seconds.
    hero.aniJumpNormal = {Clip("JumpNormalTuck", 4.7f, JumpTuck),
                          Clip("JumpNormalSplit", 4.7f, JumpSplit)};
    hero.aniJumpMagnet = {Clip("JumpMagnetTuck", 4.7f, Magnet(JumpTuck))};
    hero.aniJumpSkis = {Clip("JumpSkisGrab", 4.7f, BoardJump),
                        Clip("JumpSkisSpin", 4.7f, BoardSpin)};
    hero.aniJumpSkisMagnet = {Clip("JumpSkisMagnetGrab", 4.7f, Magnet(BoardJump))};
    // These cycle the legs like the run and so share its length of 1.05, while the board versions
    // below are a single spin over the full 4.7.
    hero.aniJumpPower = {Clip("JumpPower", 1.05f, JumpPowerPose)};
    hero.aniJumpMagnetPower = {Clip("JumpMagnetPower", 1.05f, Magnet(JumpPowerPose))};
    hero.aniJumpSkisPower = {Clip("JumpSkisPower", 4.7f, BoardSpin)};
    hero.aniJumpSkisMagnetPower = {Clip("JumpSkisMagnetPower", 4.7f, Magnet(BoardSpin))};

    hero.aniDownNormal = {Clip("DownNormalRoll", 2.1f, RollPose),
                          Clip("DownNormalSlide", 2.1f, SlidePose)};
    hero.aniDownMagnet = {Clip("DownMagnetSlide", 2.1f, Magnet(SlidePose))};
    hero.aniDownSkis = {Clip("DownSkis", 2.1f, BoardDuck)};
    hero.aniDownSkisMagnet = {Clip("DownSkisMagnet", 2.1f, Magnet(BoardDuck))};

    hero.aniFallNormal = Clip("FallNormal", 1.5f, FallPose);
    hero.aniFallMagnet = Clip("FallMagnet", 1.5f, Magnet(FallPose));
    hero.aniFallSkis = Clip("FallSkis", 1.5f, board);
    hero.aniFallSkisMagnet = Clip("FallSkisMagnet", 1.5f, Magnet(board));
    hero.aniFallRocket = Clip("FallRocket", 1.5f, FallPose);
    hero.aniFallJumper = Clip("FallJumper", 1.5f, FallPose);
    hero.aniFallCable = Clip("FallCable", 1.5f, cable);

    // A blow from the front tips the figure backwards, hence the negative angle; one from behind
    // tips it forwards.
    hero.aniDieFront = Clip("DieFront", 3, Topple(-88));
    hero.aniDieBack = Clip("DieBack", 3, Topple(88));
    hero.aniDieBackScene = Clip("DieBackScene", 3, ThrownPose);
    hero.aniDieCatch = Clip("DieCatch", 3, CaughtPose);

    // The grab ends on the arms with which the hanging loop begins, so the two clips join without
    // a jump.
    hero.aniMoveUp = Clip("BalloonUp", 3, GrabBalloon);
    hero.aniDriver = Clip("BalloonDriver", 2, HangPose);
    hero.aniMoveDown = Clip("BalloonDown", 2.4f, LandBalloon);
    hero.aniIdleMenu = Clip("IdleMenu", 3, StyledIdle(style));
    hero.aniActionMenu = Clip("ActionMenu", 3, StyledAction(style));
    // Short: the run-in lasts as long as this startle.
    hero.aniOhNoMenu = Clip("OhNoMenu", 1.8f, StyledOhNo(style));
    hero.aniSideLeft = Clip("SideLeft", 2.4f, LookBack(-1));
    hero.aniSideRight = Clip("SideRight", 2.4f, LookBack(1));
    hero.aniCallSkis = Clip("CallSkis", 1.5f, HopOnBoard);
}

}  // namespace content
