#pragma once

namespace engine {
class GameObject;
}

namespace content {

/// Fills the heroes page container: totals and best score, the two tabs with their previews on
/// a lit 3D stage, the horizontal thumbnail lists, descriptions, badges and buy/select buttons,
/// and Home, Play and Rank. The page component goes on the container's child "MainCamera".
void BuildHeroesPage(engine::GameObject& container);

}  // namespace content
