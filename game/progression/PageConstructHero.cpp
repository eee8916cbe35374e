/*
 * Runs the page where heroes and boards are looked at, bought and selected. Both tabs share one
 * set of operations, which work on a Tab: a short-lived bundle of references into the page and
 * Modules. Opening a tab draws the large preview at once and rebuilds its list, one row per
 * physics step from FixedUpdate. A tap on a row changes only the choice and the preview;
 * ButtonCoin pays if needed and writes the choice to Modules. CallStart has to run before the page
 * is used, since it sets the starting choice and records the button colours.
 */
#include "game/progression/PageConstructHero.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progression/ChangeImageClick.h"
#include "game/progression/PageLinks.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/RotateZModels.h"
#include "game/run/hero/ShadowFixed.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// What both lists show of a catalogue entry.
struct CatalogueItem {
    std::string code;
    // Price in coins, compared with Modules::totalCoin when buying.
    int cost = 0;
    // Passed with the language index to AllLanguages::Text to pick the entry's description.
    int note = 0;
    engine::Sprite iconSale;
    engine::Prefab prefab;
};

// Keeps the catalogue's order, because an item's position also serves as its row number, its index
// in the scroll positions and, for heroes, its index in audioHero.
std::vector<CatalogueItem> HeroItems() {
    std::vector<CatalogueItem> items;
    for (const HeroEntry& e : Modules::listHeroUse)
        items.push_back({e.idHero, e.costHero, e.noteHero, e.iconSale, e.prefab});
    return items;
}

std::vector<CatalogueItem> SkisItems() {
    std::vector<CatalogueItem> items;
    for (const SkisEntry& e : Modules::listSkisUse)
        items.push_back({e.idSkis, e.costSkis, e.noteSkis, e.iconSale, e.prefab});
    return items;
}

// The result points into the given vector, so the caller has to keep that vector alive while using
// it. The first match wins, and an unknown code gives null.
const CatalogueItem* Find(const std::vector<CatalogueItem>& items, const std::string& code) {
    for (const CatalogueItem& item : items) {
        if (item.code == code)
            return &item;
    }
    return nullptr;
}

bool Contains(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

void Label(const engine::Ref<engine::Text>& text, const std::vector<std::string>& table,
           bool useFontB = false) {
    if (text)
        AllLanguages::SetLabel(*text, AllLanguages::Text(table, Modules::indexLanguage),
                               Modules::indexLanguage, useFontB);
}

void Destroy(engine::Ref<GameObject>& object) {
    if (GameObject* o = object.get()) {
        // Switched off first, so the old object is already inactive when its replacement is built,
        // whenever the scene removes it.
        o->SetActive(false);
        o->scene().Destroy(o);
    }
    // Clearing the reference lets LoadSkisChoose see that there is no preview and build one.
    object = {};
}

void DestroyChildren(GameObject* parent) {
    if (!parent)
        return;
    for (engine::Transform* child : parent->transform().children()) {
        child->gameObject().SetActive(false);
        parent->scene().Destroy(&child->gameObject());
    }
}

// A model on the page stands still and only poses: no physics, no run logic, no shadow.
void MakeDisplayOnly(GameObject& model) {
    if (auto* body = model.GetComponent<engine::Rigidbody>())
        body->SetIsKinematic(true);
    if (auto* shadow = model.GetComponent<ShadowFixed>())
        shadow->SetEnabled(false);
    if (auto* hero = model.GetComponent<HeroController>()) {
        // The idle pose is started before the controller is disabled, so the model has its
        // animation although its run logic is off.
        hero->CallAniMenu(hero->aniIdleMenu, 1, true);
        hero->SetEnabled(false);
    }
}

}  // namespace

// Of a row's width, what a turning thumbnail may take: the frame's border keeps the rest.
constexpr float kThumbShare = 0.86f;

// One tab's fields and catalogue, so heroes and boards share every operation.
struct PageConstructHero::Tab {
    bool hero;
    // The references reach the page's own members and Modules, so functions taking a const Tab&
    // still change the real state. The Tab itself is a temporary and must not be kept for later.
    ObjectRef& panel;
    ObjectRef& otherPanel;
    TextRef& textValue;
    TextRef& textNote;
    ObjectRef& content;
    engine::Ref<engine::ScrollRect>& scroll;
    float space;
    const engine::Prefab& itemTemp;
    Vector3 pointThumb, scaleThumb;
    const std::vector<float>& valueScroll;
    engine::Ref<engine::Image>& iconSale;
    engine::Color& colorOrigin;
    // The label the buy button goes back to once an error message has had its time.
    std::string& valueOrigin;
    std::string& codeChoose;
    // Row of the chosen item, found while the list is built and used to scroll to it at the end.
    int& indexChoose;
    // True while rows are still to be built; runLoad is the next row.
    bool& mesLoad;
    int& runLoad;
    // True while an error stands on the buy button. Until it clears, ButtonCoin ignores taps and
    // SetButtonLabel leaves the label alone.
    bool& showError;
    ObjectRef& stageList;
    ObjectRef& otherStageList;
    engine::Ref<engine::Camera>& cameraList;
    // The code in use in Modules, as opposed to codeChoose, which is only being looked at.
    std::string& codeUse;
    std::vector<std::string>& listUnlock;
    void (*saveUse)();
    void (*saveUnlock)();
    // Has to match a name registered in Awake, since the error timer calls the operation by this
    // name.
    const char* resetName;
    // A copy of the catalogue, made anew each time a Tab is built.
    std::vector<CatalogueItem> items;
};

// Values are matched to Tab's members by position, and many neighbours share a type, so a swapped
// pair would compile and mix up the fields. A new member needs its value at the same place here
// and in SkisTab.
PageConstructHero::Tab PageConstructHero::HeroTab() {
    return {true,          panelBuyHero,          panelBuySkis,       textValueHero,
            textNoteHero,  contentHero,           scrollHero,         spaceRowHero,
            itemTempHero,  pointShowThumHero,     scaleShowThumHero,  valueScrollHero,
            iconHeroSale,  colorOriginButBuyHero, valueOriginButBuyHero, codeHeroChoose,
            indexChooseHero, mesLoadListHero,     runLoadListHero,    showErrorHero,
            stageListHero, stageListSkis,         cameraListHero,     Modules::codeHeroUse,
            Modules::listHeroUnlock, &Modules::SaveBodyHero, &Modules::SaveListHeroUnlock,
            "ResetValueOriginHero", HeroItems()};
}

// The mirror of HeroTab: the panels and stage lists trade places, so opening one tab closes the
// other.
PageConstructHero::Tab PageConstructHero::SkisTab() {
    return {false,         panelBuySkis,          panelBuyHero,       textValueSkis,
            textNoteSkis,  contentSkis,           scrollSkis,         spaceRowSkis,
            itemTempSkis,  pointShowThumSkis,     scaleShowThumSkis,  valueScrollSkis,
            iconSkisSale,  colorOriginButBuySkis, valueOriginButBuySkis, codeSkisChoose,
            indexChooseSkis, mesLoadListSkis,     runLoadListSkis,    showErrorSkis,
            stageListSkis, stageListHero,         cameraListSkis,     Modules::codeSkisUse,
            Modules::listSkisUnlock, &Modules::SaveSkisHero, &Modules::SaveListSkisUnlock,
            "ResetValueOriginSkis", SkisItems()};
}

void PageConstructHero::Awake() {
    RegisterOperation("ButtonHeroClick", [this](std::string_view code) {
        ButtonHeroClick(std::string(code));
    });
    RegisterOperation("ButtonSkisClick", [this](std::string_view code) {
        ButtonSkisClick(std::string(code));
    });
    // The timer in ShowMessageError ends through these two operations; without them an error would
    // stay on the button and block buying.
    RegisterOperation("ResetValueOriginHero", [this] { ResetValueOriginHero(); });
    RegisterOperation("ResetValueOriginSkis", [this] { ResetValueOriginSkis(); });
}

void PageConstructHero::OnEnable() {
    // Remembered so that Update can ignore a back press that falls in the very frame the page
    // opened.
    openedFrame_ = engine::Time::frameCount();
    if (stageShow)
        stageShow->SetActive(true);
    // The camera behind is off while the page is open; OnDisable turns it back on.
    if (cameraBehind)
        cameraBehind->SetEnabled(false);
}

void PageConstructHero::OnDisable() {
    if (stageShow)
        stageShow->SetActive(false);
    if (cameraBehind)
        cameraBehind->SetEnabled(true);
}

void PageConstructHero::CallStart() {
    ChangeAllLanguage();
    // ResetValueOrigin paints this colour back after an error, so it has to be read while the
    // label still has its normal colour.
    if (textValueHero)
        colorOriginButBuyHero = textValueHero->color();
    if (textValueSkis)
        colorOriginButBuySkis = textValueSkis->color();
    if (textKey)
        textKey->SetText(std::to_string(Modules::totalKey));
    if (textCoin)
        textCoin->SetText(std::to_string(Modules::totalCoin));
    // The choice starts at what is in use, so anything looked at earlier but not selected is
    // forgotten. This comes before the tab opens, because both the preview and the list read these
    // codes.
    codeHeroChoose = Modules::codeHeroUse;
    codeSkisChoose = Modules::codeSkisUse;
    if (textHighScore) {
        const std::string best = std::to_string(static_cast<long long>(Modules::totalScore));
        // The counting effect takes the score as its argument; without one the total shows.
        if (!textHighScore->gameObject().SendMessage("StartEffect", best))
            textHighScore->SetText(best);
    }
    // Opens on the heroes without the click sound, as no button was pressed.
    ButtonBuyHeroClick(false);
}

// Tabs.

void PageConstructHero::ShowTab(const Tab& tab, bool playAudio) {
    if (playAudio)
        Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (tab.panel)
        tab.panel->SetActive(true);
    if (tab.otherPanel)
        tab.otherPanel->SetActive(false);
    // Thumbnails hang under the stage list and not under the panel, so they have to be shown and
    // hidden separately.
    if (tab.stageList)
        tab.stageList->SetActive(true);
    if (tab.otherStageList)
        tab.otherStageList->SetActive(false);
    LoadList(tab);
}

// The preview appears in this call, while the rows follow over the next physics steps.
void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
    ShowTab(HeroTab(), playAudio);
    LoadHeroChoose();
}

void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
    ShowTab(SkisTab(), playAudio);
    LoadSkisChoose();
}

// Lists, one row per physics step.

void PageConstructHero::LoadList(const Tab& tab) {
    DestroyChildren(tab.content.get());
    // The thumbnails are children of the stage list, so removing the rows alone would leave them
    // behind.
    DestroyChildren(tab.stageList ? tab.stageList.get() : nullptr);
    // Starting again from row 0 also restarts a build that was still under way.
    tab.runLoad = 0;
    tab.mesLoad = true;
    // The full width is set before any row exists: 5 items at a spacing of 200 give 1000. The rows
    // then fall into place without the content growing.
    if (auto* rect = tab.content ? tab.content->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetSizeDelta({tab.space * static_cast<float>(tab.items.size()),
                            rect->sizeDelta().y});
}

void PageConstructHero::LoadListHero() {
    LoadList(HeroTab());
}

void PageConstructHero::LoadListSkis() {
    LoadList(SkisTab());
}

// Each list has its own flag, so after a quick change of tab both may be building, with one row
// each per step.
void PageConstructHero::FixedUpdate() {
    if (mesLoadListHero)
        BuildRow(HeroTab());
    if (mesLoadListSkis)
        BuildRow(SkisTab());
}

void PageConstructHero::BuildRow(const Tab& tab) {
    const auto started = std::chrono::steady_clock::now();
    const int i = tab.runLoad;
    // Reached in the step after the last row, or at once when the content or the row template is
    // missing. Only now, with the rows in place, is the list scrolled to the chosen one; an index
    // without a stored position leaves the scroll as it is.
    if (i >= static_cast<int>(tab.items.size()) || !tab.content || !tab.itemTemp) {
        tab.mesLoad = false;
        const int at = tab.indexChoose;
        if (tab.scroll && at >= 0 && at < static_cast<int>(tab.valueScroll.size()))
            tab.scroll->SetHorizontalNormalizedPosition(tab.valueScroll[at]);
        return;
    }
    const CatalogueItem& item = tab.items[static_cast<std::size_t>(i)];
    GameObject* row = scene().Instantiate(tab.itemTemp, tab.content.get());
    // Centres the row in its slot: at a spacing of 200, row 0 stands at 100 and row 4 at 900.
    if (auto* rect = row->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({tab.space * (static_cast<float>(i) + 0.5f), 0});
    auto* click = row->GetComponent<ChangeImageClick>();
    if (click) {
        click->codeObject = item.code;
        click->page = &gameObject();
        click->listCamera = tab.cameraList;
        click->thumbDistance = thumbDistance;
        ShowBadge(click->badge, item.iconSale);
        if (tab.stageList && item.prefab) {
            // The pivot turns about its own z, stood upright; the model stands back up in it.
            GameObject* pivot = scene().CreateGameObject("Thumb" + item.code, tab.stageList.get());
            pivot->transform().SetLocalRotation(engine::EulerDegrees(Vector3(-90, 0, 0)));
            auto* turn = pivot->AddComponent<RotateZModels>();
            turn->originAngle = Vector3(-90, 0, 0);
            GameObject* model = scene().Instantiate(item.prefab, pivot);
            // The point is turned by 90 degrees to undo the pivot's tilt: (0, 1, 0) becomes (0, 0,
            // 1) inside the pivot, which the pivot's -90 degrees brings back to (0, 1, 0). So
            // pointThumb can be given in upright axes.
            model->transform().SetLocalPosition(
                engine::EulerDegrees(Vector3(90, 0, 0)) * tab.pointThumb);
            // The 90 degrees cancel the pivot's tilt, and the half turn about y is the same one
            // the large preview gets.
            model->transform().SetLocalRotation(engine::EulerDegrees(Vector3(90, 0, 0)) *
                                                engine::EulerDegrees(Vector3(0, 180, 0)));
            model->transform().SetLocalScale(tab.scaleThumb);
            MakeDisplayOnly(*model);
            click->thumbnail = pivot;
            click->turntable = turn;
            click->thumbShare = kThumbShare;
            click->LateUpdate();  // stands in its row from the first frame
        }
        // The chosen row is opened as it is built, and its index kept for the scroll when the list
        // is complete.
        if (item.code == tab.codeChoose) {
            click->OpenImageFront();
            tab.indexChoose = i;
        } else {
            click->CloseImageFront();
        }
    }
    ++tab.runLoad;
    // Keeps the longest time one row took, in seconds; the closing call that builds no row returns
    // earlier and is not counted.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    longestRowBuild = std::max(longestRowBuild, took.count());
}

// Closes the rows other than codeActive's and leaves that one untouched. Rows still to be built
// need no reset, since BuildRow compares them with the current choice.
void PageConstructHero::ResetButtonList(const Tab& tab, const std::string& codeActive) {
    if (!tab.content)
        return;
    for (ChangeImageClick* row : tab.content->GetComponentsInChildren<ChangeImageClick>(true)) {
        if (row->codeObject != codeActive)
            row->CloseImageFront();
    }
}

void PageConstructHero::ResetButtonListHero(const std::string& codeActive) {
    ResetButtonList(HeroTab(), codeActive);
}

void PageConstructHero::ResetButtonListSkis(const std::string& codeActive) {
    ResetButtonList(SkisTab(), codeActive);
}

// Previews.

void PageConstructHero::ShowBadge(const engine::Ref<engine::Image>& image,
                                  const engine::Sprite& icon) {
    if (!image)
        return;
    image->SetSprite(icon);
    engine::Color c = image->color();
    // An entry without an icon makes the badge fully transparent; the rest of its tint is kept.
    c.a = icon ? 1.0f : 0.0f;
    image->SetColor(c);
}

GameObject* PageConstructHero::PlacePreview(const engine::Prefab& prefab) {
    // Without a stage of its own the page puts the model in the container from Modules.
    GameObject* parent = stageShow ? stageShow.get() : Modules::containHeroConstruct.get();
    GameObject* copy = scene().Instantiate(prefab, parent, pointShowHero);
    Modules::SetLayer(copy, "TKW-Hero", true);
    copy->transform().SetLocalScale(scaleShowHero);
    copy->transform().SetLocalRotation(engine::EulerDegrees(Vector3(0, 180, 0)));
    MakeDisplayOnly(*copy);
    return copy;
}

// Builds a fresh preview each time. That also undoes what LoadSkisChoose did to the old one: its
// pose, its scale, the board and the hidden parts. With an unknown code the old preview is gone
// and the texts stay as they were.
void PageConstructHero::LoadHeroChoose() {
    Destroy(heroChooseShow);
    const std::vector<CatalogueItem> items = HeroItems();
    const CatalogueItem* item = Find(items, codeHeroChoose);
    if (!item)
        return;
    heroChooseShow = PlacePreview(item->prefab);
    ShowBadge(iconHeroSale, item->iconSale);
    if (textNoteHero)
        AllLanguages::SetLabel(*textNoteHero,
                               AllLanguages::Text(AllLanguages::heroInfoHero, item->note,
                                                  Modules::indexLanguage),
                               Modules::indexLanguage, true, engine::TextAnchor::MiddleLeft);
    SetButtonLabel(HeroTab());
    // Find returned a pointer into items, so the difference is the hero's position in the
    // catalogue.
    PlayAudioHero(static_cast<int>(item - items.data()));
}

// Shows the board under the hero already on the stage, moving and scaling that model instead of
// building another.
void PageConstructHero::LoadSkisChoose() {
    const std::vector<CatalogueItem> items = SkisItems();
    const CatalogueItem* item = Find(items, codeSkisChoose);
    if (!item)
        return;
    // A hero is needed to stand on the board, so the chosen one is built if the stage is empty.
    if (!heroChooseShow) {
        const std::vector<CatalogueItem> heroes = HeroItems();
        if (const CatalogueItem* hero = Find(heroes, codeHeroChoose))
            heroChooseShow = PlacePreview(hero->prefab);
    }
    if (GameObject* show = heroChooseShow.get()) {
        show->transform().SetLocalPosition(pointShowSkis);
        show->transform().SetLocalScale(scaleShowSkis);
        // Leaning its top towards the camera, so the deck it stands on shows.
        show->transform().SetLocalRotation(engine::EulerDegrees(Vector3(-20, 0, 0)) *
                                           engine::EulerDegrees(Vector3(0, 180, 0)));
        if (auto* hero = show->GetComponent<HeroController>()) {
            hero->CallAniMenu(hero->aniIdleMenu, 1, true);
            // Both calls use the name Skis, so the board from an earlier tap is taken off before
            // the new one goes on.
            Modules::RemoveModelUseItem(show->transform(), "Skis");
            skisChooseShow = Modules::SetModelUseItem(show->transform(), hero->codeBody,
                                                      item->prefab, "Skis", true);
            // These parts stay hidden until LoadHeroChoose replaces the model.
            for (const auto& part : hero->listObjectHide) {
                if (part)
                    part->SetActive(false);
            }
        }
        // Repeated after PlacePreview, because the board was attached later and needs the same
        // layer.
        Modules::SetLayer(show, "TKW-Hero", true);
    }
    ShowBadge(iconSkisSale, item->iconSale);
    if (textNoteSkis)
        AllLanguages::SetLabel(*textNoteSkis,
                               AllLanguages::Text(AllLanguages::heroInfoHoverboard, item->note,
                                                  Modules::indexLanguage),
                               Modules::indexLanguage, true, engine::TextAnchor::MiddleLeft);
    SetButtonLabel(SkisTab());
}

// Picks the buy button's text for the item being looked at. In use comes before unlocked, and
// unlocked before the price: a locked hero costing 5000 reads 5000, reads as selected once bought,
// and as unlocked after another is selected.
void PageConstructHero::SetButtonLabel(const Tab& tab) {
    const CatalogueItem* item = Find(tab.items, tab.codeChoose);
    if (!item)
        return;
    std::string label = std::to_string(item->cost);
    if (item->code == tab.codeUse)
        label = AllLanguages::Text(AllLanguages::heroSelected, Modules::indexLanguage);
    else if (Contains(tab.listUnlock, item->code))
        label = AllLanguages::Text(AllLanguages::heroUnlocked, Modules::indexLanguage);
    // Stored even while an error is showing, so the reset brings up the label of the item chosen
    // meanwhile.
    tab.valueOrigin = label;
    // A NOT ENOUGH still showing keeps its second; the new label comes when it ends.
    if (tab.textValue && !tab.showError)
        AllLanguages::SetLabel(*tab.textValue, label, Modules::indexLanguage);
}

void PageConstructHero::PlayAudioHero(int index) {
    // The sound list may be shorter than the catalogue; a hero past its end is silent.
    if (!audioSource || index < 0 || index >= static_cast<int>(audioHero.size()))
        return;
    if (Modules::volumeAction < 1)  // game sounds are off
        return;
    audioSource->SetClip(audioHero[static_cast<std::size_t>(index)]);
    audioSource->Play();
}

// Row taps.

void PageConstructHero::ButtonHeroClick(const std::string& codeHero) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // Set before loading, since LoadHeroChoose takes the hero to show from this field.
    codeHeroChoose = codeHero;
    LoadHeroChoose();
    ResetButtonListHero(codeHero);
}

void PageConstructHero::ButtonSkisClick(const std::string& codeSkis) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // Set before loading, since LoadSkisChoose takes the board to show from this field.
    codeSkisChoose = codeSkis;
    LoadSkisChoose();
    ResetButtonListSkis(codeSkis);
}

// Buy or select.

void PageConstructHero::ButtonCoin(const Tab& tab) {
    // The button shows an error and not a price, so taps are ignored until the reset.
    if (tab.showError)
        return;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    const std::string selected =
        AllLanguages::Text(AllLanguages::heroSelected, Modules::indexLanguage);
    if (!Contains(tab.listUnlock, tab.codeChoose)) {
        // The price is the catalogue's, never what the label happens to read.
        const CatalogueItem* item = Find(tab.items, tab.codeChoose);
        if (!item)
            return;
        if (Modules::totalCoin < item->cost) {
            ShowMessageError(tab, AllLanguages::Text(AllLanguages::heroNotEnough,
                                                     Modules::indexLanguage));
            return;
        }
        // Every check that can turn the purchase down lies above this line, so coins are taken
        // only when the unlock follows.
        Modules::totalCoin -= item->cost;
        Modules::SaveCoin();
        if (textCoin)
            textCoin->SetText(std::to_string(Modules::totalCoin));
        // The reference leads to the list in Modules, so the new code is in it when saveUnlock
        // runs.
        tab.listUnlock.push_back(tab.codeChoose);
        tab.saveUnlock();
    }
    // Reached after a purchase and for an item already owned alike.
    tab.codeUse = tab.codeChoose;
    tab.saveUse();
    // Kept in step with the label, so a later error on this item goes back to the selected text
    // and not to the price.
    tab.valueOrigin = selected;
    if (tab.textValue)
        AllLanguages::SetLabel(*tab.textValue, selected, Modules::indexLanguage);
    // The next Play resets the main page and builds the run with the new choice.
    Modules::statusGame = StatusGame::over;
}

void PageConstructHero::ButtonCoinHeroClick() {
    ButtonCoin(HeroTab());
}

void PageConstructHero::ButtonCoinSkisClick() {
    ButtonCoin(SkisTab());
}

void PageConstructHero::ShowMessageError(const Tab& tab, const std::string& textError) {
    // Set even without a label, so buying pauses for the same second either way.
    tab.showError = true;
    if (tab.textValue) {
        AllLanguages::SetLabel(*tab.textValue, textError, Modules::indexLanguage);
        tab.textValue->SetColor(colorError);
    }
    // Only the name is captured: the Tab is a temporary that is gone when the timer fires, while
    // the name is a string literal and stays valid.
    const char* name = tab.resetName;
    Invoke(name, 1.0f, [this, name] { CallOperation(name); });
}

void PageConstructHero::ShowMessageErrorHero(const std::string& textError) {
    ShowMessageError(HeroTab(), textError);
}

void PageConstructHero::ShowMessageErrorSkis(const std::string& textError) {
    ShowMessageError(SkisTab(), textError);
}

// Ends an error one second after it was shown, writing the text and colour kept for the button.
void PageConstructHero::ResetValueOrigin(const Tab& tab) {
    if (tab.textValue) {
        AllLanguages::SetLabel(*tab.textValue, tab.valueOrigin, Modules::indexLanguage);
        tab.textValue->SetColor(tab.colorOrigin);
    }
    // Outside the label check, because ButtonCoin would otherwise stay blocked on a page without
    // that label.
    tab.showError = false;
}

void PageConstructHero::ResetValueOriginHero() {
    ResetValueOrigin(HeroTab());
}

void PageConstructHero::ResetValueOriginSkis() {
    ResetValueOrigin(SkisTab());
}

// Navigation and texts.

void PageConstructHero::ButtonPlayClick() {
    // The links can be empty, and the button then does nothing.
    if (PageLinks::playRun)
        PageLinks::playRun();
}

void PageConstructHero::ButtonGoHomeClick() {
    if (PageLinks::goHome)
        PageLinks::goHome();
}

void PageConstructHero::ButtonRankClick() {
    if (PageLinks::openRank)
        PageLinks::openRank();
}

void PageConstructHero::Update() {
    // The press that opened the page may still read as pressed in that frame and would close the
    // page straight away.
    if (engine::Input::backPressed() && engine::Time::frameCount() != openedFrame_)
        ButtonGoHomeClick();
}

// The list cameras draw inside their list's viewport, so thumbnails never leave it.
void PageConstructHero::LateUpdate() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The sizes are divisors below, so a screen without an area is skipped.
    if (width <= 0 || height <= 0)
        return;
    const std::pair<engine::Ref<engine::ScrollRect>*, engine::Ref<engine::Camera>*> lists[] = {
        {&scrollHero, &cameraListHero}, {&scrollSkis, &cameraListSkis}};
    for (const auto& [scroll, camera] : lists) {
        engine::RectTransform* view = *scroll ? (*scroll)->viewport() : nullptr;
        if (!view || !*camera)
            continue;
        // The UI rectangle counts y down from the top, the camera's counts up from the bottom in
        // shares of the screen. On a height of 2000, a view at y 500 with height 400 gives (2000 -
        // 500 - 400) / 2000 = 0.55 and a height of 0.2.
        const engine::UiRect& r = view->worldRect();
        (*camera)->rect = engine::Vector4(r.x / width, (height - r.y - r.height) / height,
                                          r.width / width, r.height / height);
    }
}

// Covers only the fixed labels. The description and the buy button are written in the current
// language by LoadHeroChoose and LoadSkisChoose, so they change when one of those runs next.
void PageConstructHero::ChangeAllLanguage() {
    Label(textPlay, AllLanguages::menuPlay);
    Label(textCharactersA, AllLanguages::heroCharacters);
    Label(textCharactersB, AllLanguages::heroCharacters);
    Label(textHoverboardA, AllLanguages::heroHoverboard);
    Label(textHoverboardB, AllLanguages::heroHoverboard);
}

}  // namespace game
