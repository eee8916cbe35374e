#pragma once

#include <memory>
#include <string>

#include "engine/core/MathTypes.h"

namespace engine {
class AudioClip;
class Material;
}  // namespace engine

namespace content {

/// A sound of assets/sounds by name (no extension), loaded once; null when it is missing.
std::shared_ptr<engine::AudioClip> TrackSound(const std::string& name);
/// The lit, vertex-coloured material every track mesh shares (one draw per batch).
std::shared_ptr<engine::Material> WorldMaterial();
/// An unlit material of one colour (glowing windows, signal lamps), shared per colour.
std::shared_ptr<engine::Material> GlowMaterial(const engine::Color& color);

}  // namespace content
