#pragma once

namespace engine {
class GameObject;
}

namespace content {

/// Makes an object the run's main camera: names and tags it "MainCamera", adds a Camera if it
/// has none, the follow camera (`CameraController`), a child "CurvedWorld" with the world-bend kit and
/// its drifting `CurvedController`, and the intro animator. The animator starts in "CameraMenu" (the menu shot
/// facing the hero); the trigger "TriPlay" plays "CameraRunIn", a swing round behind the hero,
/// which ends in "CameraMenuRun", the run shot the follow takes over from; half-way it calls
/// "StartMainGame". "TriReset" (and "TriMenu") go back to the menu shot from any state.
void EquipCameraRig(engine::GameObject& camera);

}  // namespace content
