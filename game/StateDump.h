#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

namespace game {

/// What a run leaves to be checked: {"modules": every Modules field, "active": component names of
/// the shown pages and dialogs, "hero": {"position", "lane", "clip"} or null, "buttons":
/// PressableButtons}.
nlohmann::json StateDump(const engine::Scene& scene);
/// Every button a press would reach now (shown, interactable, not under a dialog), in scene
/// order: {"operation", "item" (a run-start button's item code, a shop Buy button's row code, or
/// null), "x", "y"}, the centre in
/// the reference layout that input scripts tap (480 × 800, y down).
nlohmann::json PressableButtons(const engine::Scene& scene);
/// Writes StateDump to a file; false (with the reason) when it cannot be written.
bool WriteStateDump(const engine::Scene& scene, const std::filesystem::path& file,
                    std::string& error);

}  // namespace game
