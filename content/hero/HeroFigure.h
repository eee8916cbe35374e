#pragma once

#include <string>

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

/// The jointed, vertex-coloured figure of the hero with that code under root: "Body", "Hips",
/// "Spine", "Head", upper and lower arms and legs, hands and feet ("UpperArmL" … "FootR"),
/// dressed and built as that hero.
void BuildHeroFigure(engine::Scene& scene, engine::GameObject* root, const std::string& code);
/// The blob shadow's template: a dark translucent disc.
engine::Prefab HeroShadowPrefab();

}  // namespace content
