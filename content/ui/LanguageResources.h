#pragma once

#include <memory>

namespace engine {
class Font;
}  // namespace engine

namespace game {
class ListResourcesGame;
}  // namespace game

namespace content {

/// Font A (titles, buttons, short labels) or B (longer notes) of a language: DejaVu Sans Bold
/// and DejaVu Sans, WenQuanYi Micro Hei for both in Japanese, Korean and Chinese.
std::shared_ptr<engine::Font> LanguageFont(int index, bool fontB);

/// Gives the main scene's resource list the flag and the two fonts of every language, in the
/// order of the localisation tables.
void FillLanguageResources(game::ListResourcesGame& list);

}  // namespace content
