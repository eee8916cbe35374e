#pragma once

namespace engine {
class GameObject;
}

namespace game {
class PageMainGame;
}

namespace content {

/// The pause dialog and its resume countdown, hidden, bound to the page's `mesPauseGame` and
/// `mesCountTime`.
void BuildPauseDialogs(engine::GameObject& canvas, game::PageMainGame& page);

/// The first-run bonus dialog, hidden, bound to `bonusFirstBox` and its three labels.
void BuildBonusFirstDialog(engine::GameObject& canvas, game::PageMainGame& page);

/// The two banners over a run (bonus road, race result), hidden, bound to the page.
void BuildBanners(engine::GameObject& hud, game::PageMainGame& page);

}  // namespace content
