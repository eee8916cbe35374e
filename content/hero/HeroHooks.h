#pragma once

namespace content {

/// Connects the hero to the track it runs on (HeroController::hooks): new scenes, the track
/// reset, bonus-road ramps that drop away, and the height fog of the balloon ride, all found on
/// the main camera or the object touched.
void InstallHeroHooks();

}  // namespace content
