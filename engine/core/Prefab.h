#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

/// A named builder of an object tree: what the game copies when it places a template.
struct Prefab {
    std::string name;
    /// Fills the fresh root (already named, parented and placed) with children and components.
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
