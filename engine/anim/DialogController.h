#pragma once

#include <string>

#include "engine/anim/Animator.h"

namespace engine {

class GameObject;

/// The state machine every dialog uses: "Closed" → "Open" on "TriOpen", "Open" → "Closing" on
/// "TriClose", and the end of "Closing" calls the operation that hides the dialog, then "Closed".
class DialogController {
public:
    static constexpr const char* kOpenTrigger = "TriOpen";
    static constexpr const char* kCloseTrigger = "TriClose";
    static constexpr const char* kHideOperation = "DeactiveBox";

    /// The controller; null clips stand for the default pop in and pop out.
    static ControllerRef Build(ClipRef openClip = nullptr, ClipRef closeClip = nullptr,
                               std::string hideOperation = kHideOperation);
    /// Adds a dialog animator to the object, on unscaled time so it moves during a pause.
    static Animator* AddTo(GameObject& dialog, ClipRef openClip = nullptr,
                           ClipRef closeClip = nullptr, std::string hideOperation = kHideOperation);

    /// Grows from 80 % and fades in over 0.25 s ("alpha" of the dialog object).
    static ClipRef DefaultOpenClip();
    /// Shrinks to 80 % and fades out over 0.2 s.
    static ClipRef DefaultCloseClip();
};

}  // namespace engine
