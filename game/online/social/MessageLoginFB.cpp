/*
 * Shows the state of a device-code log-in that the network object owns. Opening draws the current
 * state, and each update compares the network's status and code with the last ones drawn,
 * redrawing only on a difference. Approval closes the dialog from within that redraw.
 */
#include "game/online/social/MessageLoginFB.h"

#include "engine/core/GameObject.h"
#include "engine/platform/App.h"
#include "engine/ui/Text.h"
#include "game/online/social/FacebookController.h"
#include "game/online/social/SocialDialog.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

// The remembered state is reset and then drawn directly, so a log-in already under way shows
// without waiting for an update. If the status is already approved, the dialog closes again
// straight away.
void MessageLoginFB::Open() {
    shown_ = StatusLogin::none;
    shownCode_.clear();
    SocialDialog::Label(textTitle, AllLanguages::socialLoginTitle, false);
    SocialDialog::Label(textNote, AllLanguages::socialLoginNote, true);
    SocialDialog::Label(textButton, AllLanguages::socialLoginOpen, false);
    if (textCode)
        textCode->SetText("");
    SocialDialog::Open(gameObject());
    if (FacebookController* controller = FacebookController::Instance())
        Show(controller->network().login());
}

void MessageLoginFB::Update() {
    FacebookController* controller = FacebookController::Instance();
    if (!controller)
        return;
    const DeviceLogin& login = controller->network().login();
    if (login.status != shown_ || login.userCode != shownCode_)
        Show(login);
}

// The state is remembered before anything else, so the approved case runs its closing once instead
// of on every update.
void MessageLoginFB::Show(const DeviceLogin& login) {
    shown_ = login.status;
    shownCode_ = login.userCode;
    if (textCode)
        textCode->SetText(login.userCode);
    // Without a code to type (not yet, or the log-in failed) only the status speaks.
    const bool hasCode = !login.userCode.empty() && login.status == StatusLogin::waiting;
    // The button, the plate and the note only make sense with a code to type, so they are switched
    // together; parts that were not assigned are skipped.
    for (engine::GameObject* part :
         {buttonOpen.get(), codePlate.get(), textNote ? &textNote->gameObject() : nullptr}) {
        if (part)
            part->SetActive(hasCode);
    }
    switch (login.status) {
        case StatusLogin::approved:
            ButtonCloseClick();
            return;
        case StatusLogin::failed:
            // Only "not configured" has its own text; other reasons, such as "expired", share the
            // general failure message.
            SocialDialog::Label(textStatus,
                                login.error == "not configured" ? AllLanguages::socialUnavailable
                                                                : AllLanguages::socialLoginFailed,
                                true);
            return;
        case StatusLogin::waiting:
            SocialDialog::Label(textStatus, AllLanguages::socialLoginWaiting, true);
            return;
        case StatusLogin::none:
            if (textStatus)
                textStatus->SetText("");
            return;
    }
}

void MessageLoginFB::ButtonOpenClick() {
    FacebookController* controller = FacebookController::Instance();
    if (controller)
        engine::App::OpenURL(controller->network().login().verificationUri);
}

void MessageLoginFB::ButtonCloseClick() {
    SocialDialog::Close(*this);
}

}  // namespace game
