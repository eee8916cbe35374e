#pragma once

#include "engine/anim/AnimationClip.h"

namespace game {
class HeroController;
}

namespace content {

/// How one hero moves on the shared clip library: its run style, its menu idle, the action it
/// shows on the menu and how hard it startles. The defaults are hero 001's.
struct ClipStyle {
    float stride = 1;     ///< swing of the legs in the run
    float armSwing = 1;   ///< swing of the arms in the run
    float lean = 10;      ///< degrees the run leans forward
    float bounce = 1;     ///< height of the run's bounce
    float sway = 1;       ///< size of the idle's sway
    float headTilt = 0;   ///< degrees the head rests tilted in the idle (attitude)
    enum class Action { wave, fistPump, hop } action = Action::wave;
    float startle = 1;    ///< size of the startled jump at the run-in
};

/// The still moods a hero's posed models loop: dizzy after a crash, cheering after a won race,
/// slumped after a lost one, in that hero's style.
enum class HeroMood { stun, win, lose };
engine::ClipRef MoodClip(HeroMood mood, const ClipStyle& style);

/// Fills every clip slot and clip list of a hero with the clips of the jointed figure, in that
/// hero's style.
void AssignHeroClips(game::HeroController& hero, const ClipStyle& style = {});

}  // namespace content
