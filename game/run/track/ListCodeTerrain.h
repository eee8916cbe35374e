#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

/// The authored sequence of segment codes of one scene.
struct ListCodeTerrain {
    std::vector<std::string> listTerrain;

    ListCodeTerrain() = default;
    explicit ListCodeTerrain(std::vector<std::string> codes) : listTerrain(std::move(codes)) {}
};

}  // namespace game
