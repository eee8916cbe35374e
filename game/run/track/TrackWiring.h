#pragma once

namespace game {

/// Connects the track with the layers around it: the resume-point writer of Modules, the hero's
/// calls into the track (new scene, bonus-road ground, height fog, track reset) and the track's
/// reading of the hero's ground height.
void InstallTrackHooks();

}  // namespace game
