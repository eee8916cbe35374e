#pragma once

namespace game {
class HeroController;
}

namespace content {

/// Fills every clip slot and clip list of a hero with the clips of the jointed figure.
void AssignHeroClips(game::HeroController& hero);

}  // namespace content
