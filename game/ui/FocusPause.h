#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PageMainGame;

/// The window losing focus pauses a run (the pause dialog opens, as with its button) and mutes
/// the sound, each when the player's settings allow (both do by default). Focus coming back
/// gives the sound back but leaves the run paused until the player resumes it.
class FocusPause : public engine::Component {
public:
    engine::Ref<PageMainGame> page;

    void OnFocusLost();
    void OnFocusGained();
    void Update() override;
    void OnDestroy() override;

private:
    bool mutedByFocus_ = false;
};

}  // namespace game
