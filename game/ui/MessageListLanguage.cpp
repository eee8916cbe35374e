/*
 * Builds one row per supported language and, when one is chosen, makes it the game's language and
 * refreshes the screens that show text. Opening clears the rows of the last opening, fills the row
 * named "Item" first and copies the prefab for the others. Each row's ButtonLanguage is given its
 * language index and this dialog's object. Modules::indexLanguage is shared with the other
 * dialogs, which read it when they relabel, so it has to be set before any of them is told.
 */
#include "game/ui/MessageListLanguage.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonLanguage.h"
#include "game/ui/MessageSetting.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

constexpr const char* kItem = "Item";

// Looks at direct children only and gives the first match, or null when there is none, so callers
// test the result.
engine::GameObject* Child(engine::GameObject& parent, std::string_view name) {
    for (engine::Transform* child : parent.transform().children()) {
        if (child->gameObject().name == name)
            return &child->gameObject();
    }
    return nullptr;
}

}  // namespace

// These are the names other objects use with SendMessage; the settings dialog starts the list
// through "StartShowMessage".
void MessageListLanguage::Awake() {
    RegisterOperation("StartShowMessage", [this] { StartShowMessage(); });
    RegisterOperation("CloseListLanguage", [this] { CloseListLanguage(); });
}

void MessageListLanguage::StartShowMessage() {
    openedFrame_ = engine::Time::frameCount();
    if (textTitle) {
        AllLanguages::SetLabel(
            *textTitle, AllLanguages::Text(AllLanguages::menuLanguage, Modules::indexLanguage),
            Modules::indexLanguage);
    }
    if (!contentList)
        return;
    // The rows of an earlier opening go; the template row stays and is reused.
    std::vector<engine::GameObject*> stale;
    // Collected first and destroyed afterwards, so the child list is not changed while it is being
    // walked.
    for (engine::Transform* child : contentList->transform().children()) {
        if (child->gameObject().name != kItem)
            stale.push_back(&child->gameObject());
    }
    for (engine::GameObject* row : stale) {
        // Hidden before it is destroyed, so an old row cannot show among the new ones even if it
        // lingers.
        row->SetActive(false);
        scene().Destroy(row);
    }
    engine::GameObject* item = Child(*contentList, kItem);
    int shown = 0;
    // i is the language index and shown the number of rows placed; a skipped language advances
    // only i, so it leaves no gap.
    for (int i = 0; i < AllLanguages::Count(); ++i) {
        if (!AllLanguages::IsSupported(i))
            continue;
        engine::GameObject* row = nullptr;
        if (shown == 0 && item) {
            row = item;
        } else if (itemTemplate) {
            row = scene().Instantiate(itemTemplate, contentList.get());
            row->name = "Row";  // only the template is called "Item"
        }
        if (!row)
            continue;
        // Measured from the "Item" row, not from the previous one: with the default spacing of 52,
        // the third row (shown = 2) sits 104 below it. "Item" itself has shown = 0 and stays put,
        // so reopening does not shift the list.
        if (auto* rect = row->GetComponent<engine::RectTransform>()) {
            const engine::Vector2 at =
                item ? item->GetComponent<engine::RectTransform>()->anchoredPosition()
                     : engine::Vector2(0, 0);
            rect->SetAnchoredPosition({at.x, at.y - shown * rowSpacing});
        }
        ShowRow(*row, i);
        ++shown;
    }
}

void MessageListLanguage::ShowRow(engine::GameObject& row, int index) {
    row.SetActive(true);
    if (auto* ground = row.GetComponent<engine::Image>())
        ground->SetColor(index == Modules::indexLanguage ? colorCurrent : colorOther);
    if (engine::GameObject* avatar = Child(row, "Avatar")) {
        auto* picture = avatar->GetComponent<engine::Image>();
        // A language with no icon leaves the picture as it was.
        if (picture && index < static_cast<int>(AllLanguages::listIconLang.size()) &&
            AllLanguages::listIconLang[index])
            picture->SetSprite(AllLanguages::listIconLang[index]);
    }
    if (engine::GameObject* name = Child(row, "Name")) {
        // Each name in its own language's font, whatever the language in use.
        if (auto* text = name->GetComponent<engine::Text>()) {
            AllLanguages::SetLabel(*text, AllLanguages::listLanguage[index], index, false,
                                   engine::TextAnchor::MiddleLeft);
        }
    }
    if (auto* button = row.GetComponent<ButtonLanguage>()) {
        button->indexLang = index;
        button->listLanguageBox = &gameObject();
    }
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    if (!AllLanguages::IsSupported(indexLang))
        return;
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();
    // Running the whole opening again redoes the flag, labels and values, and also closes the
    // desktop page if it is open.
    if (settingBox) {
        if (auto* setting = settingBox->GetComponent<MessageSetting>())
            setting->StartShowMessage();
    }
    // Only the labels are redone this way; ShowMessageBox would also set the time scale to 0.
    if (pauseBox)
        pauseBox->SendMessage("UpdateLanguages");
    if (engine::GameObject* camera = engine::GameObject::Find("MainCamera")) {
        if (auto* page = camera->GetComponent<PageMainGame>())
            page->ChangeAllLanguage();
    }
    CloseListLanguage();
}

// With an Animator only the close trigger is set here; without one the object is switched off at
// once.
void MessageListLanguage::CloseListLanguage() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    else
        gameObject().SetActive(false);
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageListLanguage::Update() {
    // The back key that opened the list must not close it in the same frame.
    if (engine::Input::backPressed() && engine::Time::frameCount() != openedFrame_)
        CloseListLanguage();
}

}  // namespace game
