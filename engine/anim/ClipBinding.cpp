#include "engine/anim/ClipBinding.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace engine {

void ClipBinding::Clear() {
    clip_ = nullptr;
    root_.reset();
    bones_.clear();
}

void ClipBinding::Rebind(const AnimationClip& clip, GameObject& root) {
    clip_ = &clip;
    root_ = Ref<GameObject>(&root);
    bones_.assign(clip.tracks().size(), Ref<Transform>());
}

Transform* ClipBinding::Bone(const AnimationClip& clip, std::size_t index, GameObject& root) {
    if (clip_ != &clip || root_.get() != &root || bones_.size() != clip.tracks().size())
        Rebind(clip, root);
    Transform* bone = bones_[index].get();
    // A bound bone stays valid while it lives under the root; a handle reads null once it is
    // destroyed, and a slot reused by another object has another generation.
    if (bone && bone->IsChildOf(root.transform()))
        return bone;
    const AnimationTrack& track = clip.tracks()[index];
    bone = track.path().empty() ? &root.transform() : root.transform().Find(track.path());
    bones_[index] = Ref<Transform>(bone);
    return bone;
}

}  // namespace engine
