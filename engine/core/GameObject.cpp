/*
 * Links an object to its scene, which does the activation work, and spreads named operations over
 * the object's components.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    scene_->ApplyActivation(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Taken before the move empties the pointer. Owner and list entry are in place before
    // Register, since Awake and OnEnable may run there and use them.
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    scene_->Register(raw);
}

void GameObject::OnParentChanged(bool) {
    scene_->RefreshPendingDestroy(this);
    scene_->ApplyActivation(this);
}

bool GameObject::SendMessage(std::string_view operation) {
    bool any = false;
    // By index with the size read each time, as an operation may add components and move the
    // array; added ones are called too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        any = components_[i]->CallOperation(operation) || any;
    }
    return any;
}

bool GameObject::SendMessage(std::string_view operation, std::string_view argument) {
    bool any = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The call stands left of || so that later components still get it after one has answered.
        any = components_[i]->CallOperation(operation, argument) || any;
    }
    return any;
}

GameObject* GameObject::Find(std::string_view objectName) {
    Scene* scene = Scene::Current();
    return scene ? scene->Find(objectName) : nullptr;
}

}  // namespace engine
