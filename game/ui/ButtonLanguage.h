#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// One row of the language list: pressing it switches the game to the row's language.
class ButtonLanguage : public engine::Component {
public:
    /// The row's language index.
    int indexLang = 0;
    /// The language list dialog.
    engine::Ref<engine::GameObject> listLanguageBox;

    void ClickButton();
};

}  // namespace game
