#pragma once

#include <nlohmann/json.hpp>

namespace game {

/// Every field of Modules under its own name: enumerations by value name, lists as arrays, scene
/// references and assets by name (null when unset). What a state dump writes.
nlohmann::json ModulesState();

}  // namespace game
