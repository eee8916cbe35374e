/*
 * Assembles the language dialog and gives its MessageListLanguage the title, the row container and
 * the row template it works with. A row is itself a button that passes its click to the
 * ButtonLanguage on the same object. The close button calls back into the list component in the
 * same way.
 */
#include "content/ui/LanguageList.h"

#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ButtonLanguage.h"
#include "game/ui/MessageListLanguage.h"
#include "game/ui/languages/AllLanguages.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kPanel{400, 690};
constexpr Vector2 kRow{340, 46};
// Rows are 46 high, so this leaves 6 units between them.
constexpr float kRowSpacing = 52;
// The first row's top edge is at 246 + 23 = 269, clear of the title, which ends at 281. At this
// spacing eleven rows fit; a twelfth would reach -349, past the panel's edge at -345.
constexpr float kFirstRowY = 246;

// One row: its ground is the button; the flag on the left, the name beside it.
engine::Prefab RowTemplate() {
    return {
        "Item", [](GameObject& row) {
            row.AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, kFirstRowY}, kRow);
            row.AddComponent<engine::Image>();
            auto* language = row.AddComponent<game::ButtonLanguage>();
            auto* button = row.AddComponent<engine::Button>();
            // The Ref is tested at click time, so a click after the component is gone does
            // nothing.
            button->onClick.AddListener([ref = engine::Ref<game::ButtonLanguage>(language)] {
                if (ref)
                    ref->ClickButton();
            });
            button->operation = "ButtonLanguage.ClickButton";
            // The flag has no sprite yet, and the name beside it no text.
            ui::Picture(&row, "Avatar", {-132, 0}, {54, 36}, engine::Sprite{});
            ui::Label(&row, "Name", {38, 0}, {246, 40}, 24, ui::kInk,
                      engine::TextAnchor::MiddleLeft);
        }};
}

}  // namespace

GameObject* BuildLanguageListDialog(GameObject& parent) {
    GameObject* panel = nullptr;
    GameObject* dialog = ui::Dialog(&parent, "MessageListLanguage", kPanel, &panel);
    auto* list = dialog->AddComponent<game::MessageListLanguage>();
    list->textTitle = ui::Label(panel, "TextTitle", {0, 306}, {300, 50}, 32, ui::kGold);
    ui::MakeRoundButton(panel, "ButtonClose", {170, 310}, 48, IconArt::Close(),
                        engine::Color(0.9f, 0.3f, 0.35f, 1),
                        [ref = engine::Ref<game::MessageListLanguage>(list)] {
                            if (ref)
                                ref->CloseListLanguage();
                        })
        .button->operation = "MessageListLanguage.CloseListLanguage";
    // Centred and as large as the panel, so row positions can be read as panel positions.
    GameObject* content = ui::Widget(panel, "ContentList", {0, 0}, kPanel);
    list->contentList = content;
    list->itemTemplate = RowTemplate();
    list->rowSpacing = kRowSpacing;
    // One row is placed right away, at the template's own position.
    dialog->scene().Instantiate(list->itemTemplate, content);
    return dialog;
}

}  // namespace content
