#pragma once

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

/// The jointed, vertex-coloured figure of hero "001" under root: "Body", "Hips", "Spine",
/// "Head", upper and lower arms and legs, hands and feet ("UpperArmL" … "FootR").
void BuildHeroFigure(engine::Scene& scene, engine::GameObject* root);
/// The blob shadow's template: a dark translucent disc.
engine::Prefab HeroShadowPrefab();
/// The hoverboard's template.
engine::Prefab HeroBoardPrefab();

}  // namespace content
