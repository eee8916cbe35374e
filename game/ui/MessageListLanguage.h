#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The language list dialog: one row per language, each with its flag and its own name in its
/// own font; choosing one switches the game's language and relabels the open screens.
class MessageListLanguage : public UiPage {
public:
    /// The settings dialog and the pause dialog, relabelled after a change.
    engine::Ref<engine::GameObject> settingBox;
    engine::Ref<engine::GameObject> pauseBox;
    /// The container of the rows; its child "Item" is the first row, built by `itemTemplate`
    /// (children "Avatar", a picture, and "Name", a text, and a ButtonLanguage on the row).
    engine::Ref<engine::GameObject> contentList;
    engine::Prefab itemTemplate;
    /// How far below the previous one each row sits, in reference units.
    float rowSpacing = 52;
    engine::Ref<engine::Text> textTitle;
    /// Row grounds: the language in use and the others.
    engine::Color colorCurrent{0.95f, 0.7f, 0.15f, 0.9f};
    engine::Color colorOther{0.2f, 0.24f, 0.36f, 1};

    std::string_view ComponentName() const override { return "MessageListLanguage"; }

    /// Builds the rows; called after the dialog was shown and told to open.
    void StartShowMessage();
    /// Switches to a language, saves it, relabels the settings, pause and main page, closes.
    /// An index that names no selectable language changes nothing.
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();

    void Awake() override;
    void Update() override;

private:
    void ShowRow(engine::GameObject& row, int index);
    std::int64_t openedFrame_ = -1;
};

}  // namespace game
