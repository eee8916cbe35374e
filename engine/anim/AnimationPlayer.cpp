/*
 * Joins a player to its scene's animation system while it is enabled, picks the clock it runs on
 * and delivers clip events to its object.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationPlayer::OnEnable() {
    scene().Service<AnimationSystem>().Add(this);
    registered_ = true;
    OnPlayerEnable();
}

void AnimationPlayer::OnDisable() {
    // During teardown the service may already be gone; FindService never creates one.
    if (auto* system = scene().FindService<AnimationSystem>())
        system->Remove(this);
    registered_ = false;
    OnPlayerDisable();
}

void AnimationPlayer::OnDestroy() {
    // After a normal disable there is nothing left to do. Otherwise the system would keep a
    // pointer to a destroyed player.
    if (!registered_)
        return;
    if (auto* system = scene().FindService<AnimationSystem>())
        system->Remove(this);
    registered_ = false;
}

float AnimationPlayer::FrameDelta() const {
    return updateMode == AnimatorUpdateMode::unscaledTime ? Time::unscaledDeltaTime()
                                                          : Time::deltaTime();
}

void AnimationPlayer::SendEvents(const std::vector<const AnimationEvent*>& events,
                                 const std::function<bool()>& stillCurrent) {
    Ref<Component> self(this);
    for (const AnimationEvent* e : events) {
        // Checked before each event, because the previous one may have destroyed, disabled or
        // restarted this player. The reference comes first, as the other two checks may use the
        // player itself. The caller keeps the events alive throughout.
        if (!self || !isActiveAndEnabled() || !stillCurrent())
            return;
        if (!gameObject().SendMessage(e->operation)) {
            Log::Warn("Animation event '", e->operation, "' on '", gameObject().name,
                      "' has no receiver: register the operation on a component of the object.");
        }
    }
}

}  // namespace engine
