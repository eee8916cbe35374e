#pragma once

namespace engine {
class GameObject;
}

namespace content {

/// The new-best page in its container: title, counting best score, the hero running in on the
/// page's stage, "Tap to continue" and a tap anywhere going on.
void BuildHighScorePage(engine::GameObject& container);
/// The leaderboard page in its container: totals, the run's score and coins with the
/// double-coins offer, the hero, four list tabs (friends, country, world, online) and the
/// home, play and shop buttons.
void BuildAchievementPage(engine::GameObject& container);
/// The mystery box page in its container: totals, the box with its aura on the page's stage,
/// the confetti, the five rewards and the prompt; a tap anywhere opens or goes on.
void BuildMysteryBoxPage(engine::GameObject& container);
/// The menu's rank button, now that the leaderboard exists, leads to it.
void EnableRankButton(engine::GameObject& menu);

}  // namespace content
