/*
 * Counts timeBegin down one step per UpdateValueCount call and ends the countdown at zero: from 3
 * the label shows 2, 1, 0, and the third call restores the time scale.
 */
#include "game/ui/UpdateCountTime.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

void UpdateCountTime::Awake() {
    // Registered by name so that the animation can call it.
    RegisterOperation("UpdateValueCount", [this] { UpdateValueCount(); });
}

void UpdateCountTime::Start() {
    myText = gameObject().GetComponent<engine::Text>();
    ShowValue();
}

void UpdateCountTime::UpdateValueCount() {
    if (timeBegin <= 0)
        return;  // already done: a late animation step must not resume twice
    timeBegin -= 1;
    ShowValue();
    if (timeBegin > 0)
        return;
    engine::Time::SetTimeScale(1);
    if (parentMe)
        parentMe->SetActive(false);
    scene().Destroy(&gameObject());
}

void UpdateCountTime::ShowValue() {
    if (myText)
        myText->SetText(std::to_string(timeBegin));
}

}  // namespace game
