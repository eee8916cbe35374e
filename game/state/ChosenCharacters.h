#pragma once

namespace game {

/// A current hero or board that the published catalogue lacks, or that is not unlocked,
/// becomes "001", saved; otherwise the menu would have no hero and no run could start. "001"
/// itself is always owned. Does nothing before the catalogue is published.
void CheckChosenCharacters();

}  // namespace game
