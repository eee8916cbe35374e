/*
 * Passes a row's language index to the list dialog, and does nothing when the dialog or its list
 * component is missing.
 */
#include "game/ui/ButtonLanguage.h"

#include "game/ui/MessageListLanguage.h"

namespace game {

void ButtonLanguage::ClickButton() {
    if (!listLanguageBox)
        return;
    if (auto* list = listLanguageBox->GetComponent<MessageListLanguage>())
        list->ChangeLanguage(indexLang);
}

}  // namespace game
