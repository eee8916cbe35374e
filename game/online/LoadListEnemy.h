#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/Web.h"
#include "game/online/SocialScoreHooks.h"

namespace game {

/// The rival loader: fetches the rivals of the coming run (the players whose best score is at
/// least the player's own) into Modules' three rival lists, from the score server's country
/// list or the social network's friends.
class LoadListEnemy : public engine::Component {
public:
    /// The social network controller (found through Modules::facebookController when unset).
    engine::Ref<engine::GameObject> fbController;
    /// The last score post of this chain was accepted.
    bool statusPost = false;
    /// How the friends path reaches the social controller.
    static inline SocialScoreHooks social;

    void Awake() override;
    /// Empties the rival lists and starts a new chain; answers of the older chain are dropped.
    void CallStart();
    /// Posts the best score and race tally; `statusPost` tells whether "Done" came back.
    engine::Routine PostScore();
    /// Waits (checking every second) for an accepted post, then fetches the country list.
    void PostScoreWorld();
    /// The country list, whose players at or above the best score become the rivals.
    engine::Routine GetScoreCountry();
    void PostScoreFBNew();
    void GetScoreFBNew();

    const engine::WebChain& chain() const { return chain_; }

private:
    engine::Web& web();
    bool Current(std::uint64_t generation) const { return generation == chain_.generation(); }

    engine::WebChain chain_;
};

}  // namespace game
