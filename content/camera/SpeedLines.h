#pragma once

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace content {

/// Streaks rushing past the camera during a flight; they wait to be played.
engine::ParticleSystem* SpeedLines(engine::GameObject& camera);

}  // namespace content
