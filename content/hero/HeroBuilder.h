#pragma once

#include "content/data/CatalogueData.h"
#include "content/hero/HeroClips.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

/// Builds hero "001": the jointed, vertex-coloured figure with named bones, its physics body
/// (rotation and sideways/forward motion frozen: the code moves it), the body collider
/// "myCollider", the points "pointCheckRay" and "pointShowHero", the blob shadow, every clip, and
/// a HeroController bound to all of it. Stands 2.6 units tall with its feet at the origin; a roll
/// halves the collider to 1.3. Also makes it `Modules::mainCharacter`.
engine::GameObject* BuildHero(engine::Scene& scene, engine::GameObject* parent);
/// A hero of the catalogue as a template: 001's bones, collider, points and clips, dressed as
/// that hero, its HeroController holding the row's catalogue fields.
engine::Prefab HeroPrefab(const HeroRow& row);
/// The hero's figure alone in one mood, its clip looping from when it is shown.
engine::Prefab HeroMoodPrefab(const HeroRow& row, HeroMood mood);
/// Hero "001" as a template: what BuildHero places.
engine::Prefab HeroPrefab();

}  // namespace content
