/*
 * Shows the game's settings and changes them in place: the values live in Modules, and this dialog
 * keeps no copy. A button changes its value, redraws the value column through UpdateValues, saves
 * and plays the click sound. StartShowMessage fills everything from Modules, so it serves both for
 * opening and for relabelling after a language change. The language list and the desktop page are
 * separate objects that are switched on and then told to fill themselves.
 */
#include "game/ui/MessageSetting.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/MessageDesktopSetting.h"
#include "game/ui/UiPlaceholder.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

constexpr const char* kPrivacyDefault = "http://127.0.0.1:8080/privacy.html";

const std::string& Localised(const std::vector<std::string>& table) {
    return AllLanguages::Text(table, Modules::indexLanguage);
}

// Only 1 counts as on. The on/off buttons test the same way, so any other stored value shows as
// off and becomes 1 at the next press.
const std::vector<std::string>& OnOff(int value) {
    return value == 1 ? AllLanguages::menuOn : AllLanguages::menuOff;
}

void Click() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace

void MessageSetting::Label(const TextRef& text, const std::vector<std::string>& table) {
    if (text)
        alignments_.Relabel(*text, Localised(table), Modules::indexLanguage);
}

void MessageSetting::Awake() {
    RegisterOperation("StartShowMessage", [this] { StartShowMessage(); });
    if (sliderSensitivity) {
        // The listener holds a Ref and tests it before the call, so a slider change does nothing
        // once the dialog is gone. The float is ignored because SliderSensitivity reads the slider
        // itself.
        sliderSensitivity->onValueChanged.AddListener(
            [self = engine::Ref<MessageSetting>(this)](float) {
                if (self)
                    self->SliderSensitivity();
            });
    }
}

void MessageSetting::StartShowMessage() {
    openedFrame_ = engine::Time::frameCount();
    const int language = Modules::indexLanguage;
    // The index is used directly on the icon list, so both ends are checked; out of range, the
    // flag stays as it was.
    if (iconFlag && language >= 0 && language < static_cast<int>(AllLanguages::listIconLang.size()))
        iconFlag->SetSprite(AllLanguages::listIconLang[language]);
    Label(textTitle, AllLanguages::menuSetting);
    Label(textLanguage, AllLanguages::menuLanguage);
    Label(textBGMusic, AllLanguages::menuBGMusic);
    Label(textAGMusic, AllLanguages::menuActionSound);
    Label(textLevelEffect, AllLanguages::menuLevelEffect);
    Label(textSkyEffect, AllLanguages::menuSkyEffect);
    Label(textSensitivity, AllLanguages::menuSensitivity);
    Label(textCompetitor, AllLanguages::menuCompititor);
    Label(textCurvedWorld, AllLanguages::menuCurvedWorld);
    Label(textButtonPrivacyPolicy, AllLanguages::menuPrivacyPolicy);
    Label(textButtonQuitGame, AllLanguages::menuQuitGame);
    Label(textButtonDesktop, AllLanguages::menuDesktop);
    // The dialog starts on its own rows, so a desktop page left open is closed.
    if (desktopPage && desktopPage->gameObject().activeSelf())
        desktopPage->ClosePage();
    UpdateValues();
    // Setting the value without notifying keeps the listener from running, which would write the
    // setting and save it merely because the dialog opened. A stored 45 puts the slider at 0.45.
    if (sliderSensitivity)
        sliderSensitivity->SetValueWithoutNotify(Modules::valueSensitivity / 100.0f);
}

void MessageSetting::UpdateValues() {
    // A language that is not selectable shows the short name of entry 0, which also keeps the
    // lookup off a bad index.
    if (valueLanguage) {
        const int index =
            AllLanguages::IsSupported(Modules::indexLanguage) ? Modules::indexLanguage : 0;
        valueLanguage->SetText(AllLanguages::listLangShort[index]);
    }
    Label(valueVolumeBG, OnOff(Modules::volumeBackground));
    Label(valueVolumeAT, OnOff(Modules::volumeAction));
    // 2 is low, 1 is medium and anything else is high, so a larger number means fewer effects.
    Label(valueReducedEffect, Modules::reducedEffect == 2   ? AllLanguages::menuLow
                              : Modules::reducedEffect == 1 ? AllLanguages::menuMedium
                                                            : AllLanguages::menuHigh);
    Label(valueSkyEffect, OnOff(Modules::skyEffect));
    Label(valueCountryEnemy,
          Modules::countryEnemy == 1 ? AllLanguages::menuCountry : AllLanguages::menuFriend);
    Label(valueCurvedWorld, OnOff(Modules::curvedWorld));
}

void MessageSetting::ButtonVolumeBGClick() {
    Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
    UpdateValues();
    // Called for off as well as on, and only after the flag has changed, so the new value is
    // already in place when the music is started.
    if (engine::GameObject* camera = engine::GameObject::Find("MainCamera"))
        Modules::PlayAudioClipLoop(Modules::audioBackgrond, camera->transform());
    Modules::SaveSettingValue();
    Click();
}

void MessageSetting::ButtonVolumeATClick() {
    Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
    UpdateValues();
    Modules::SaveSettingValue();
    Click();
}

void MessageSetting::ButtonReducedEffects() {
    // Steps 2, 1, 0 and back to 2, which the label shows as low, medium, high and low again.
    Modules::reducedEffect = Modules::reducedEffect == 2 ? 1 : Modules::reducedEffect == 1 ? 0 : 2;
    UpdateValues();
    Modules::SaveSettingValue();
    Click();
}

void MessageSetting::ButtonCountryEnemy() {
    Modules::countryEnemy = Modules::countryEnemy != 0 ? 0 : 1;
    UpdateValues();
    Modules::SaveSettingValue();
    Click();
}

void MessageSetting::ButtonCurvedWorld() {
    Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
    // The world object follows at once; when none is assigned, the setting is still changed and
    // saved.
    if (curvedWorld)
        curvedWorld->SetActive(Modules::curvedWorld == 1);
    UpdateValues();
    Modules::SaveSettingValue();
    Click();
}

void MessageSetting::SliderSensitivity() {
    if (!sliderSensitivity)
        return;
    // Rounded rather than cut off: 0.45 as a float is slightly under 0.45, so times 100 it falls
    // just short of 45, and cutting would store 44. Rounding gives back the 45 that
    // StartShowMessage turned into that position.
    Modules::valueSensitivity = engine::Mathf::RoundHalfEven(sliderSensitivity->value() * 100.0);
    Modules::UpdateValueSensitivity();
    Modules::SaveSettingValue();
}

void MessageSetting::ButtonLanguageClick() {
    Click();
    // The click sounds even when there is no list to open or the object is only a placeholder.
    if (!listLanguages || listLanguages->GetComponent<UiPlaceholder>())
        return;
    // Switched on first, then animated, then told to build its rows: "StartShowMessage" is the
    // operation MessageListLanguage registers in its Awake.
    listLanguages->SetActive(true);
    if (auto* animator = listLanguages->GetComponent<engine::Animator>())
        animator->SetTrigger("TriOpen");
    listLanguages->SendMessage("StartShowMessage");
}

std::string MessageSetting::PrivacyAddress() {
    return engine::Settings::GetString("privacyPolicy", kPrivacyDefault);
}

void MessageSetting::ButtonPrivacyPolicy() {
    Click();
    engine::App::OpenURL(PrivacyAddress());
}

void MessageSetting::ButtonQuitGame() {
    Click();
    engine::App::RequestQuit();
}

void MessageSetting::ButtonCloseMessage() {
    Click();
    // With an Animator the object is not switched off here; only the close trigger is set.
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    else
        gameObject().SetActive(false);
}

void MessageSetting::ButtonDesktopClick() {
    Click();
    if (!desktopPage)
        return;
    // Switched on before it is filled. The settings dialog stays active beneath, so its Update
    // goes on running and has to respect a key capture there.
    desktopPage->gameObject().SetActive(true);
    desktopPage->StartShowMessage();
}

void MessageSetting::Update() {
    // A key being bound on the desktop page is that page's, the back key too.
    if (desktopPage && desktopPage->gameObject().activeSelf() && desktopPage->capturingKey())
        return;
    // The back key that opened the dialog must not close it in the same frame.
    if (engine::Input::backPressed() && engine::Time::frameCount() != openedFrame_)
        ButtonCloseMessage();
}

}  // namespace game
