#pragma once

#include <functional>

namespace game {

/// What the rival loader asks of the social network controller when the player chose friends
/// as rivals. The social code installs them; an empty entry reads as "not logged in" / "not
/// done", so the loader keeps checking once a second as it would while the player is away.
struct SocialScoreHooks {
    /// Sets `isPostDone` and `isGetDone` false and `getEnemy` true for a new rival chain.
    std::function<void()> beginRivals;
    std::function<bool()> isLoggedIn;
    /// Posts the best score to the social network.
    std::function<void()> postScore;
    std::function<bool()> isPostDone;
    std::function<void()> clearPostDone;
    /// Asks for the friends' scores, which fill the rival lists.
    std::function<void()> getScores;
};

}  // namespace game
