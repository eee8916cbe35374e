/*
 * Passes a component's activation, timers and routines on to the scene of its owner, and keeps two
 * tables of operations callable by name. Timers and routines are filed under the component's
 * handle(), which is how the cancel and query calls find them again. Named timers join both
 * halves: when one fires, it looks its operation up in the table. Anything that reaches the scene
 * needs owner_, which GameObject::Attach sets, so it can't be used in a constructor.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Set before the scene is told, so that hooks run from there already see the new value.
    enabled_ = enabled;
    // With no owner or an inactive object only the flag changes, and no hook runs from here.
    if (!owner_ || !owner_->activeInHierarchy())
        return;
    if (enabled) {
        scene().Activate(this);
    } else {
        scene().Deactivate(this, false);
    }
}

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
    Scene::Running running(scene());  // the delay counts on this scene's clock
    // The interval of -1 marks a single call; InvokeRepeating never passes a negative one.
    scene().scheduler().Add(handle(), std::move(name), delay, -1, std::move(fn));
}

void Component::Invoke(std::string name, float delay) {
    // Copied before name is moved away. The lookup happens when the timer fires, so the operation
    // may be registered after this call; if it is still unknown then, nothing happens.
    std::string op = name;
    Invoke(std::move(name), delay, [this, op] { CallOperation(op); });
}

void Component::InvokeRepeating(std::string name, float delay, float interval,
                                std::function<void()> fn) {
    Scene::Running running(scene());
    // Clamped so that a negative interval isn't taken for a single call: -2 becomes 0.
    scene().scheduler().Add(handle(), std::move(name), delay, std::max(interval, 0.0f),
                            std::move(fn));
}

void Component::InvokeRepeating(std::string name, float delay, float interval) {
    std::string op = name;
    InvokeRepeating(std::move(name), delay, interval, [this, op] { CallOperation(op); });
}

void Component::CancelInvoke(std::string_view name) {
    scene().scheduler().Cancel(handle(), name);
}
void Component::CancelInvoke() {
    scene().scheduler().CancelAll(handle());
}
bool Component::IsInvoking(std::string_view name) const {
    return scene().scheduler().IsPending(handle(), name);
}
bool Component::IsInvoking() const {
    return scene().scheduler().HasAny(handle());
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!owner_->activeInHierarchy()) {
        Log::Warn("StartCoroutine on '", owner_->name,
                  "' ignored: the object is inactive; activate it before starting routines");
        // 0 stands for no routine started.
        return 0;
    }
    Scene::Running running(scene());  // it runs at once, on this scene's clock
    return scene().routines().Start(handle(), std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    scene().routines().Stop(id);
}
void Component::StopAllCoroutines() {
    scene().routines().StopAllOf(handle());
}

void Component::RegisterOperation(std::string name, std::function<void()> fn) {
    for (auto& [n, f] : operations_) {
        if (n == name) {
            // A known name gets the new function in place, so a name has one entry per table.
            f = std::move(fn);
            return;
        }
    }
    operations_.emplace_back(std::move(name), std::move(fn));
}

// Kept in a table of its own, so one name can have a form with an argument and one without.
void Component::RegisterOperation(std::string name,
                                  std::function<void(std::string_view)> fn) {
    for (auto& [n, f] : argOperations_) {
        if (n == name) {
            f = std::move(fn);
            return;
        }
    }
    argOperations_.emplace_back(std::move(name), std::move(fn));
}

bool Component::CallOperation(std::string_view name, std::string_view argument) {
    for (auto& [n, f] : argOperations_) {
        if (n == name) {
            auto fn = f;  // the call may register more operations
            const std::string copy(argument);  // and may destroy what the argument points into
            fn(copy);
            // Leaves at once: n and f may dangle if the call made the table grow.
            return true;
        }
    }
    return false;
}

bool Component::CallOperation(std::string_view name) {
    for (auto& [n, f] : operations_) {
        if (n == name) {
            auto fn = f;  // the call may register more operations
            fn();
            return true;
        }
    }
    return false;
}

}  // namespace engine
