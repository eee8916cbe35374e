#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// A node of the scene: name, layer, active flag, a transform and its components.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag;

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides the object and its subtree, with OnEnable / OnDisable on the components.
    void SetActive(bool active);

    /// Adds a component; on an active object its Awake and OnEnable run at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->frameHooks_ = FrameHooksOf<T>();
        Attach(std::move(owned));
        return raw;
    }
    /// First component of type T on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    /// Every T on this object, in the order they were added (allocates; per frame use the forms
    /// below).
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    /// Every T on this object into `out`, which is cleared first: a caller that keeps `out`
    /// between frames allocates nothing once it is large enough.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        ForEachComponent<T>([&out](T* t) { out.push_back(t); });
    }
    /// Calls fn(T*) for every T on this object, in order, without collecting them. Components
    /// fn adds are not visited.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const {
        const std::size_t count = components_.size();
        for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
            if (auto* t = dynamic_cast<T*>(components_[i].get()))
                fn(t);
        }
    }
    /// First T on this object or a descendant, depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : transform_.children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    /// Every T on this object and its descendants, depth-first in child order (allocates).
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// The same into `out`, cleared first, for callers that reuse it every frame.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren(out, includeInactive);
    }
    /// First T on this object or a parent.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject().GetComponent<T>())
                return c;
        }
        return nullptr;
    }

    /// All components of this object, in the order they were added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls the operation of that name on every component that registered it; false if none did.
    bool SendMessage(std::string_view operation);
    /// The same for operations that take one text argument.
    bool SendMessage(std::string_view operation, std::string_view argument);

    /// An active object by name in the current scene (depth-first from the roots), or null.
    static GameObject* Find(std::string_view name);

    /// Destroyed itself, or inside a subtree that is, at the end of this frame.
    bool isPendingDestroy() const { return pendingDestroy_; }

private:
    friend class Scene;
    friend class Transform;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        ForEachComponent<T>([&out](T* t) { out.push_back(t); });
        for (Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren(out, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged(bool wasActiveInHierarchy);
    void RefreshActiveInHierarchy(bool wasActive);

    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;   // goes with the subtree it is in at the end of the frame
    bool destroyRequested_ = false; // Destroy was called on this object itself
    bool doomed_ = false;           // its tree is being torn down now
    std::size_t sceneSlot_ = 0;     // index in the scene's object list
    bool dontDestroyOnLoad_ = false;
};

}  // namespace engine
