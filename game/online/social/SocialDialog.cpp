/*
 * Common label, opening and closing steps for the social dialogs, so they look and sound alike.
 */
#include "game/online/social/SocialDialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game::SocialDialog {

// A label that was not assigned is skipped, so callers need no check of their own.
void Label(const engine::Ref<engine::Text>& text, const std::vector<std::string>& table,
           bool fontB) {
    if (text)
        AllLanguages::SetLabel(*text, AllLanguages::Text(table, Modules::indexLanguage),
                               Modules::indexLanguage, fontB);
}

void Open(engine::GameObject& dialog) {
    dialog.SetActive(true);
    if (auto* animator = dialog.GetComponent<engine::Animator>())
        animator->SetTrigger("TriOpen");
}

// With an animator the object is left active here so that the closing animation can be seen;
// without one it is hidden at once. The sound plays in both cases.
void Close(engine::Component& dialog) {
    if (auto* animator = dialog.gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    else
        dialog.gameObject().SetActive(false);
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace game::SocialDialog
