#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The countdown number: its animation calls UpdateValueCount once a step, on unscaled time; at
/// zero it gives time back to the run, hides the countdown and removes itself.
class UpdateCountTime : public engine::Component {
public:
    /// The countdown dialog, hidden at the end.
    engine::Ref<engine::GameObject> parentMe;
    int timeBegin = 3;
    engine::Ref<engine::Text> myText;

    void UpdateValueCount();

    void Awake() override;
    void Start() override;

private:
    void ShowValue();
};

}  // namespace game
