#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class AnimationClip;
class AnimationTrack;
class GameObject;

/// The bones one clip's tracks write on one object tree, looked up by path once rather than
/// every frame. A bone that was destroyed, left the tree or was missing is looked up again.
class ClipBinding {
public:
    /// The transform track `index` of `clip` writes under root, or null if the tree has none.
    Transform* Bone(const AnimationClip& clip, std::size_t index, GameObject& root);
    /// Forgets every bone (the next lookups search again).
    void Clear();

private:
    void Rebind(const AnimationClip& clip, GameObject& root);

    const AnimationClip* clip_ = nullptr;  // the clip the bones are for; kept alive by the player
    Ref<GameObject> root_;
    std::vector<Ref<Transform>> bones_;  // one per track; null: look it up again
};

}  // namespace engine
