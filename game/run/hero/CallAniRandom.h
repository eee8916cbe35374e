#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

/// Sets an animator trigger at random intervals while the main page is shown.
class CallAniRandom : public engine::Component {
public:
    engine::Ref<engine::Animator> myAnimator;
    std::string nameTrigger = "TriPlay";
    engine::Vector2 timeRandom{1, 5};  // seconds

    void Start() override;
    void PlayAnimation();

private:
    void ScheduleNext();
};

}  // namespace game
