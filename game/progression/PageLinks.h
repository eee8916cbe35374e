#pragma once

#include <functional>

namespace game {

/// Where the progression pages lead, installed by the game's wiring: the main page sits above
/// these pages, so they reach it through these calls. An empty entry does nothing.
struct PageLinks {
    /// Back to the main page's menu (its reset builds the chosen hero).
    static inline std::function<void()> goHome;
    /// Back to the main page and straight into a run.
    static inline std::function<void()> playRun;
    /// The leaderboard page.
    static inline std::function<void()> openRank;
};

}  // namespace game
