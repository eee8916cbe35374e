#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;
struct OtherCollider;

/// Bits of the per-frame hooks a component type has its own body for; the scene skips the
/// others.
inline constexpr std::uint8_t kHookFixedUpdate = 1;
inline constexpr std::uint8_t kHookUpdate = 2;
inline constexpr std::uint8_t kHookLateUpdate = 4;
inline constexpr std::uint8_t kAllFrameHooks = kHookFixedUpdate | kHookUpdate | kHookLateUpdate;

/// A behaviour attached to a scene object; the scene calls its lifecycle hooks.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    /// Enabling or disabling calls OnEnable / OnDisable when the object is active.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    /// Lower runs earlier in every phase; types override it (the start-up loader runs first).
    virtual int ExecutionOrder() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Animation tracks write colours and numbers through this (for example "color" of a picture
    /// or "_Color" of a material); true if the component has the property.
    virtual bool SetAnimatedProperty(std::string_view /*name*/, const Vector4& /*value*/) {
        return false;
    }

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(const OtherCollider&) {}
    virtual void OnTriggerExit(const OtherCollider&) {}

    /// Calls fn once after delay seconds of scaled time; the name is what CancelInvoke takes.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    /// Calls the operation registered under name once after delay seconds.
    void Invoke(std::string name, float delay);
    /// Calls fn after delay, then every interval seconds.
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delay, float interval);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    /// Runs the routine now until its first wait; it stops with the object's deactivation.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    /// Makes an operation callable by name (animation events, SendMessage, Invoke by name).
    void RegisterOperation(std::string name, std::function<void()> fn);
    /// Calls a registered operation; false if this component has none of that name.
    bool CallOperation(std::string_view name);
    /// Makes an operation that takes one text argument callable by name (SendMessage with a
    /// value, such as a list row passing its code).
    void RegisterOperation(std::string name, std::function<void(std::string_view)> fn);
    /// Calls a registered operation with its argument; false if there is none of that name.
    bool CallOperation(std::string_view name, std::string_view argument);

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    std::uint8_t frameHooks_ = kAllFrameHooks;  // narrowed by AddComponent from the type
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool dead_ = false;          // destroyed at this end of frame; scene lists drop it
    int order_ = 0;
    std::uint64_t sequence_ = 0;
    std::size_t listSlot_ = static_cast<std::size_t>(-1);  // index in the scene's frame list
    std::vector<std::pair<std::string, std::function<void()>>> operations_;
    std::vector<std::pair<std::string, std::function<void(std::string_view)>>> argOperations_;
};

/// Which per-frame hooks T overrides: a hook T leaves alone still names Component's.
template <class T>
constexpr std::uint8_t FrameHooksOf() {
    using Hook = void (Component::*)();
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Hook>)
        hooks |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), Hook>)
        hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Hook>)
        hooks |= kHookLateUpdate;
    return hooks;
}

}  // namespace engine
