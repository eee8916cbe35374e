#pragma once

#include <memory>
#include <string>

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace game {

/// One board's look: the board code, its mesh and its material.
struct SetupMeshHoverboard {
    std::string id;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
};

}  // namespace game
