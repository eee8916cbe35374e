#pragma once

#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
}

namespace game {

struct HeroEntry;

/// The hero the result pages show in front of their panels: a copy of the hero in use, on the
/// pages' own layer "TKW-Page" so that only a page's camera draws it.
struct ResultHero {
    /// The catalogue entry of the hero in use, or null before the catalogue is published.
    static const HeroEntry* Chosen();
    /// Running on the spot, inert but keeping its shadow (the new-best page).
    static engine::GameObject* PlaceRunning(engine::GameObject& container, engine::Vector3 point,
                                            engine::Vector3 eulerDegrees);
    /// Idle as on the menu, inert and without shadow (the leaderboard from a menu).
    static engine::GameObject* PlaceIdle(engine::GameObject& container, engine::Vector3 point);
    /// Stunned after a run: the hero's stunned model, or the hero itself dazed when it has none.
    static engine::GameObject* PlaceStunned(engine::GameObject& container, engine::Vector3 point);
    /// Removes a shown hero with its shadow.
    static void Remove(engine::GameObject* hero);
};

}  // namespace game
