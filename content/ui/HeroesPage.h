#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace content {

/// Fills the heroes page container: totals and best score, the two tabs with their previews on
/// a lit 3D stage, the horizontal thumbnail lists, descriptions, badges and buy/select buttons,
/// and Home, Play and Rank. The page component goes on the container's child "MainCamera".
/// `behind` is the run's camera, resting while the page covers it.
void BuildHeroesPage(engine::GameObject& container, engine::Camera* behind);

}  // namespace content
