#pragma once

#include "engine/core/Component.h"

namespace game {

/// Operations a dialog's animations call: the close clip ends by hiding the dialog, the open
/// clip may play the dialog sound.
class DeactiveMessageBox : public engine::Component {
public:
    void DeactiveBox();
    void PlayAudioShow();
    void Awake() override;
};

}  // namespace game
