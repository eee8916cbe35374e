#pragma once

namespace game {
class ListResourcesGame;
}  // namespace game

namespace content {

/// Gives the main scene's resource list the flag of every language, drawn in code, in the
/// order of the localisation tables (the fonts come from the assets' fonts list).
void FillLanguageFlags(game::ListResourcesGame& list);

}  // namespace content
