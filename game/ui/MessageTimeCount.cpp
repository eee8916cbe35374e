/*
 * Starts the countdown that ends a pause, by placing a copy of the number prefab in the dialog and
 * giving it its starting value.
 */
#include "game/ui/MessageTimeCount.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/UpdateCountTime.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

void MessageTimeCount::StartCount() {
    const int language = Modules::indexLanguage;
    if (textStartIn)
        AllLanguages::SetLabel(*textStartIn, AllLanguages::Text(AllLanguages::playStartIn, language),
                               language);
    if (!effectTimeShow || numberBegin <= 0) {
        // Nothing to count down with: give the run its time back rather than freeze it.
        engine::Time::SetTimeScale(1);
        gameObject().SetActive(false);
        return;
    }
    engine::GameObject* number = scene().Instantiate(effectTimeShow, &gameObject(), pointShow);
    // The copy gets this dialog as its parentMe and the number to start from, 3 by default; the
    // counting itself is left to UpdateCountTime.
    if (auto* count = number->GetComponent<UpdateCountTime>()) {
        count->parentMe = &gameObject();
        count->timeBegin = numberBegin;
    }
}

}  // namespace game
