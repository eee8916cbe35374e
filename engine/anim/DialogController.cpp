/*
 * Turns an opening and a closing clip into a dialog's state machine and puts an animator running
 * it on an object. Build fills in missing clips before it adds the hide event, so the default
 * closing clip gets one too. The default clips are shared by all callers.
 */
#include "engine/anim/DialogController.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The closing clip with the hide call at its very end (added once, not twice).
ClipRef WithHideAtEnd(const ClipRef& close, const std::string& hideOperation) {
    const auto& events = close->events();
    const bool has = std::any_of(events.begin(), events.end(), [&](const AnimationEvent& e) {
        return e.operation == hideOperation;
    });
    // An event with this operation counts at whatever time it sits, and an empty operation asks
    // for no hide call; both return the clip itself.
    if (has || hideOperation.empty())
        return close;
    // The clip is const and may be shared with other dialogs, so the event goes on a copy.
    auto copy = std::make_shared<AnimationClip>(*close);
    copy->SetLength(close->length());
    copy->AddEvent(close->length(), hideOperation);
    return copy;
}

}  // namespace

ClipRef DialogController::DefaultOpenClip() {
    // Built on the first call and reused afterwards.
    static const ClipRef clip = [] {
        auto c = std::make_shared<AnimationClip>("DialogOpen");
        // The empty path means the dialog object itself. Scale overshoots to 1.04 at 0.15 s, when
        // the fade is already complete, then settles at 1.
        c->Scale("").Key(0, Vector3(0.8f)).Key(0.15f, Vector3(1.04f)).Key(0.25f, Vector3(1));
        c->Property("", "alpha").Key(0, 0.0f).Key(0.15f, 1.0f);
        return c;
    }();
    return clip;
}

ClipRef DialogController::DefaultCloseClip() {
    static const ClipRef clip = [] {
        auto c = std::make_shared<AnimationClip>("DialogClose");
        c->Scale("").Key(0, Vector3(1)).Key(0.2f, Vector3(0.8f));
        c->Property("", "alpha").Key(0, 1.0f).Key(0.2f, 0.0f);
        return c;
    }();
    return clip;
}

ControllerRef DialogController::Build(ClipRef openClip, ClipRef closeClip,
                                      std::string hideOperation) {
    if (!openClip)
        openClip = DefaultOpenClip();
    if (!closeClip)
        closeClip = DefaultCloseClip();
    auto controller = std::make_shared<AnimatorController>();
    // "Closed" comes first because a layer's first state becomes its default. It has no clip, so
    // it poses nothing and waits for the open trigger. The last transition has no trigger and so
    // fires when the closing clip ends.
    controller->AddState("Closed", nullptr)
        .AddState("Open", std::move(openClip))
        .AddState("Closing", WithHideAtEnd(closeClip, hideOperation))
        .AddTransition("Closed", "Open", kOpenTrigger)
        .AddTransition("Open", "Closing", kCloseTrigger)
        .AddTransition("Closing", "Closed");
    return controller;
}

Animator* DialogController::AddTo(GameObject& dialog, ClipRef openClip, ClipRef closeClip,
                                  std::string hideOperation) {
    auto* animator = dialog.AddComponent<Animator>();
    animator->updateMode = AnimatorUpdateMode::unscaledTime;
    // Enters "Closed" at once through Rebind, which does nothing while there is no controller.
    animator->SetController(
        Build(std::move(openClip), std::move(closeClip), std::move(hideOperation)));
    return animator;
}

}  // namespace engine
