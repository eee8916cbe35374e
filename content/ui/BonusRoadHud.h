#pragma once

namespace game {
class PageMainGame;
}  // namespace game

namespace content {

/// Dresses the run HUD's bonus-road cover (a two-sided wipe with the triggers "TriOpen" and
/// "TriClose", covered in its state "BGEffectBonusRoadShow") and the reward panel (icon, "x15",
/// title, shown for a moment).
void EquipBonusRoadHud(game::PageMainGame& page);

}  // namespace content
