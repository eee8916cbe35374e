/*
 * Shows the desktop settings and puts changes to work. Most rows go through ChangeRow, which reads
 * the settings, lets a lambda change one value, saves and refreshes the page; the sliders store at
 * once but leave the file write to Update or OnDisable. Key capture is a small state machine:
 * ButtonKeyClick sets waitAction_ and waitSlot_, Update passes the next key to TakeKey, and
 * binding, resetting or leaving puts both back to -1. ApplyStored is the start-up path and needs
 * no page object.
 */
#include "game/ui/MessageDesktopSetting.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/run/hero/MotionComfort.h"
#include "game/state/Modules.h"
#include "game/state/SoundLevels.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

using engine::DesktopSettings;

constexpr int kUiScaleStep = 25;

const std::vector<std::string>& OnOff(bool on) {
    return on ? AllLanguages::menuOn : AllLanguages::menuOff;
}

const std::vector<std::string>& ActionTable(int action) {
    // Must follow the order of TypeKeyAction, as callers pass the enum's value as the index. There
    // is no range check.
    static const std::array<const std::vector<std::string>*, KeyBindings::kActions> tables = {
        &AllLanguages::menuKeyLeft, &AllLanguages::menuKeyRight, &AllLanguages::menuKeyJump,
        &AllLanguages::menuKeyRoll, &AllLanguages::menuKeyBoard, &AllLanguages::menuKeyBack};
    return *tables[static_cast<std::size_t>(action)];
}

const std::string& Localised(const std::vector<std::string>& table) {
    return AllLanguages::Text(table, Modules::indexLanguage);
}

// A localised sentence with its "{key}" and "{action}" filled in.
std::string Sentence(const std::vector<std::string>& table, const std::string& key,
                     const std::string& action) {
    std::string text = Localised(table);
    for (const auto& [mark, value] : {std::pair{std::string("{key}"), key}, {"{action}", action}}) {
        // Fills the first occurrence of a mark and skips a mark the translation does not have, so
        // each language can place them in its own word order.
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), value);
    }
    return text;
}

void Click() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void ApplyMusicLevel() {
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    auto* music = camera ? camera->GetComponent<engine::AudioSource>() : nullptr;
    // The source gets the product of both levels, so a background volume of 0 keeps the music
    // silent at any slider position.
    if (music)
        music->SetVolume(static_cast<float>(Modules::volumeBackground) * SoundLevels::music());
}

float SliderPercent(const engine::Ref<engine::Slider>& slider, int fallback) {
    // Rounded because the caller casts to int, which cuts off the fraction: 0.456 becomes 46, not
    // 45. Without a slider the stored percentage comes back unchanged.
    return slider ? std::round(slider->value() * 100.0f) : static_cast<float>(fallback);
}

}  // namespace

void MessageDesktopSetting::Label(const TextRef& text, const std::vector<std::string>& table) {
    if (text)
        alignments_.Relabel(*text, Localised(table), Modules::indexLanguage);
}

void MessageDesktopSetting::Awake() {
    for (SliderRef* slider : {&sliderMaster, &sliderMusic, &sliderEffects}) {
        if (*slider) {
            (*slider)->onValueChanged.AddListener(
                [self = engine::Ref<MessageDesktopSetting>(this)](float) {
                    // The listener holds a Ref instead of a bare this and tests it at each call,
                    // in case a slider reports a change when the page is gone.
                    if (self)
                        self->SliderVolumes();
                });
        }
    }
}

void MessageDesktopSetting::ApplyStored() {
    const DesktopSettings settings = DesktopSettings::Read();
    Apply(settings);
    // Current has to be replaced before ApplyBackKeys, which hands over the keys it finds there at
    // that moment.
    KeyBindings::Current() = KeyBindings::Read();
    KeyBindings::Current().ApplyBackKeys();
    KeyBindings::FeedPrompts();
}

// Covers the settings that work through shared state; window mode, vsync and frame cap are set by
// their own buttons. Percentages become factors here, so an interface size of 125 gives 1.25.
void MessageDesktopSetting::Apply(const DesktopSettings& settings) {
    SoundLevels::Apply(settings);
    engine::Canvas::SetUserScale(static_cast<float>(settings.uiScale) / 100.0f);
    MotionComfort::SetReduced(settings.reducedMotion);
}

void MessageDesktopSetting::StartShowMessage() {
    Label(textTitle, AllLanguages::menuDesktop);
    Label(textTabDisplay, AllLanguages::menuDisplaySound);
    Label(textTabKeys, AllLanguages::menuKeys);
    Label(textWindowMode, AllLanguages::menuWindowMode);
    Label(textVSync, AllLanguages::menuVSync);
    Label(textFrameCap, AllLanguages::menuFrameCap);
    Label(textFocusPause, AllLanguages::menuFocusPause);
    Label(textFocusMute, AllLanguages::menuFocusMute);
    Label(textMaster, AllLanguages::menuMasterVolume);
    Label(textMusic, AllLanguages::menuMusicVolume);
    Label(textEffects, AllLanguages::menuEffectsVolume);
    Label(textUiScale, AllLanguages::menuUiScale);
    Label(textReducedMotion, AllLanguages::menuReducedMotion);
    Label(textColourAid, AllLanguages::menuColourAid);
    for (int a = 0; a < kActions; ++a)
        Label(textKeyAction[a], ActionTable(a));
    Label(textButtonResetKeys, AllLanguages::menuResetKeys);
    // Cleared before UpdateKeys runs, or a slot from an earlier wait would show dots instead of
    // its key.
    waitAction_ = waitSlot_ = -1;
    if (textKeyMessage)
        textKeyMessage->SetText("");
    UpdateValues();
    UpdateKeys();
    ShowTab(false);
    if (firstPage)
        firstPage->SetActive(false);
}

void MessageDesktopSetting::UpdateValues() {
    const DesktopSettings s = DesktopSettings::Read();
    // Asks the screen and not the stored setting, since full screen can also be switched by keys
    // outside this page.
    Label(valueWindowMode,
          engine::Screen::fullScreen() ? AllLanguages::menuFullScreen : AllLanguages::menuWindowed);
    Label(valueVSync, OnOff(s.vsync));
    // A cap of 0 means no limit and is shown as a word, not as a number.
    if (s.frameCap == 0)
        Label(valueFrameCap, AllLanguages::menuUnlimited);
    else if (valueFrameCap)
        alignments_.Relabel(*valueFrameCap, std::to_string(s.frameCap), Modules::indexLanguage);
    Label(valueFocusPause, OnOff(s.pauseOnFocusLoss));
    Label(valueFocusMute, OnOff(s.muteOnFocusLoss));
    if (valueUiScale)
        alignments_.Relabel(*valueUiScale, std::to_string(s.uiScale) + "%", Modules::indexLanguage);
    Label(valueReducedMotion, OnOff(s.reducedMotion));
    Label(valueColourAid, OnOff(s.colourAid));
    const std::pair<SliderRef*, int> sliders[] = {
        {&sliderMaster, s.masterVolume}, {&sliderMusic, s.musicVolume}, {&sliderEffects, s.effectsVolume}};
    for (const auto& [slider, percent] : sliders) {
        // With a notification, setting the first slider would run SliderVolumes while the other
        // two still stood at their old positions, and those would be stored.
        if (*slider)
            (*slider)->SetValueWithoutNotify(static_cast<float>(percent) / 100.0f);
    }
}

void MessageDesktopSetting::UpdateKeys() {
    const KeyBindings& keys = KeyBindings::Current();
    for (int a = 0; a < kActions; ++a) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const TextRef& text = valueKey[a][slot];
            if (!text)
                continue;
            // The prompt itself is on the message line; the button only shows that it waits.
            if (a == waitAction_ && slot == waitSlot_) {
                text->SetText("...");
                continue;
            }
            const int code = keys.keys(static_cast<TypeKeyAction>(a))[slot];
            // Code 0 is an empty slot and shows a dash.
            alignments_.Relabel(*text, code ? engine::Input::ScancodeName(code) : "-",
                                Modules::indexLanguage);
        }
    }
}

void MessageDesktopSetting::ShowTab(bool keys) {
    const engine::Color lit{0.95f, 0.65f, 0.15f, 1};
    const engine::Color unlit{0.2f, 0.45f, 0.85f, 1};
    if (tabDisplay)
        tabDisplay->SetActive(!keys);
    if (tabKeys)
        tabKeys->SetActive(keys);
    if (groundTabDisplay)
        groundTabDisplay->SetColor(keys ? unlit : lit);
    if (groundTabKeys)
        groundTabKeys->SetColor(keys ? lit : unlit);
}

void MessageDesktopSetting::ButtonTabDisplay() {
    Click();
    // Ends a wait before its tab is hidden; otherwise Update would bind the next key pressed on
    // the display tab.
    waitAction_ = waitSlot_ = -1;
    UpdateKeys();
    ShowTab(false);
}

void MessageDesktopSetting::ButtonTabKeys() {
    Click();
    ShowTab(true);
}

template <typename Change>
void MessageDesktopSetting::ChangeRow(Change change) {
    // Read afresh on each press, so that saving one row does not put back old values of the
    // others. The callback both edits the copy and, where the engine has to know, applies the new
    // value.
    DesktopSettings settings = DesktopSettings::Read();
    change(settings);
    // A file that cannot be written keeps the change for this session (the log says so).
    settings.Save();
    // Has to follow the save, because it reads the settings again instead of using this copy.
    UpdateValues();
    Click();
}

void MessageDesktopSetting::ButtonWindowMode() {
    ChangeRow([](DesktopSettings& s) {
        // Toggles what the screen shows now. If the stored value says full screen but the window
        // has since been switched back, one press still goes to full screen.
        s.fullscreen = !engine::Screen::fullScreen();
        engine::Screen::SetFullScreen(s.fullscreen);
    });
}

void MessageDesktopSetting::ButtonVSync() {
    ChangeRow([](DesktopSettings& s) {
        s.vsync = !s.vsync;
        engine::Screen::SetVSync(s.vsync);
    });
}

void MessageDesktopSetting::ButtonFrameCap() {
    ChangeRow([](DesktopSettings& s) {
        s.frameCap = DesktopSettings::NextFrameCap(s.frameCap);
        engine::Screen::SetTargetFrameRate(s.frameCap);
    });
}

void MessageDesktopSetting::ButtonFocusPause() {
    // Nothing to apply here: FocusPause reads this setting, and the mute one below, at the moment
    // focus is lost.
    ChangeRow([](DesktopSettings& s) { s.pauseOnFocusLoss = !s.pauseOnFocusLoss; });
}

void MessageDesktopSetting::ButtonFocusMute() {
    ChangeRow([](DesktopSettings& s) { s.muteOnFocusLoss = !s.muteOnFocusLoss; });
}

void MessageDesktopSetting::ButtonUiScale() {
    ChangeRow([](DesktopSettings& s) {
        // From 100 a press gives 125 as long as that is within kMaxUiScale; the first step that
        // would pass the maximum starts again at kMinUiScale.
        s.uiScale = s.uiScale + kUiScaleStep > DesktopSettings::kMaxUiScale
                        ? DesktopSettings::kMinUiScale
                        : s.uiScale + kUiScaleStep;
        Apply(s);
    });
}

void MessageDesktopSetting::ButtonReducedMotion() {
    ChangeRow([](DesktopSettings& s) {
        s.reducedMotion = !s.reducedMotion;
        Apply(s);
    });
}

void MessageDesktopSetting::ButtonColourAid() {
    ChangeRow([](DesktopSettings& s) { s.colourAid = !s.colourAid; });
}

void MessageDesktopSetting::SliderVolumes() {
    // One handler serves the three sliders, so a move of any of them reads them all; the rest of
    // the settings pass through unchanged.
    DesktopSettings s = DesktopSettings::Read();
    s.masterVolume = static_cast<int>(SliderPercent(sliderMaster, s.masterVolume));
    s.musicVolume = static_cast<int>(SliderPercent(sliderMusic, s.musicVolume));
    s.effectsVolume = static_cast<int>(SliderPercent(sliderEffects, s.effectsVolume));
    s.Store();
    Apply(s);
    // Comes after Apply, which renews the level that SoundLevels::music returns.
    ApplyMusicLevel();
    // Written once the slider is let go, not on every step of a drag.
    volumesUnsaved_ = true;
}

void MessageDesktopSetting::ButtonKeyClick(int action, int slot) {
    if (action < 0 || action >= kActions || slot < 0 || slot >= kSlots)
        return;
    Click();
    // Pressing the waiting button again cancels, while pressing another one moves the wait there
    // without binding anything.
    const bool same = action == waitAction_ && slot == waitSlot_;
    waitAction_ = same ? -1 : action;
    waitSlot_ = same ? -1 : slot;
    if (textKeyMessage)
        textKeyMessage->SetText(same ? "" : Localised(AllLanguages::menuPressKey));
    UpdateKeys();
}

void MessageDesktopSetting::TakeKey(int scancode) {
    if (waitAction_ < 0)
        return;
    // Noted even when the key is refused. It keeps capturingKey true for the rest of this frame
    // after the wait has ended, so a key just bound, such as Escape, need not also count as a back
    // press.
    takenFrame_ = engine::Time::frameCount();
    KeyBindings& keys = KeyBindings::Current();
    // Works on Current itself, so a bound key takes effect at once. With the default keys,
    // pressing A while jump waits gives a conflict held by left: the message names both, nothing
    // changes and jump goes on waiting.
    const auto outcome = keys.Bind(static_cast<TypeKeyAction>(waitAction_), waitSlot_, scancode);
    std::string message;
    const std::string name = engine::Input::ScancodeName(scancode);
    if (outcome.status == KeyBindings::StatusBind::conflict && outcome.holder)
        message = Sentence(AllLanguages::menuKeyTaken, name,
                           Localised(ActionTable(static_cast<int>(*outcome.holder))));
    else if (outcome.status == KeyBindings::StatusBind::reserved)
        message = Sentence(AllLanguages::menuKeyReserved, name, "");
    if (outcome.status == KeyBindings::StatusBind::bound) {
        waitAction_ = waitSlot_ = -1;
        keys.ApplyBackKeys();
        // Store puts the names into the settings, and Save then writes them; the other order would
        // write the old keys.
        keys.Store();
        engine::Settings::Save();
    }
    // A refused key leaves the slot waiting for another.
    if (textKeyMessage) {
        textKeyMessage->SetText(message);
        if (!message.empty())
            alignments_.Relabel(*textKeyMessage, message, Modules::indexLanguage);
    }
    UpdateKeys();
}

void MessageDesktopSetting::ButtonResetKeys() {
    Click();
    waitAction_ = waitSlot_ = -1;
    KeyBindings& keys = KeyBindings::Current();
    keys.ResetToDefaults();
    // The back keys were handed to the platform earlier and must be sent again. The prompts need
    // no such call, as their source reads Current each time.
    keys.ApplyBackKeys();
    keys.Store();
    engine::Settings::Save();
    if (textKeyMessage)
        textKeyMessage->SetText("");
    UpdateKeys();
}

void MessageDesktopSetting::ButtonBackClick() {
    Click();
    ClosePage();
}

void MessageDesktopSetting::ClosePage() {
    waitAction_ = waitSlot_ = -1;
    if (firstPage)
        firstPage->SetActive(true);
    gameObject().SetActive(false);
}

bool MessageDesktopSetting::capturingKey() const {
    // The initial takenFrame_ of -1 matches no frame count, so a page that has taken no key yet
    // does not claim the back key.
    return waitAction_ >= 0 || takenFrame_ == engine::Time::frameCount();
}

void MessageDesktopSetting::Update() {
    if (waitAction_ >= 0) {
        // A code of 0 means that no key went down this frame, and the wait goes on.
        if (const int code = engine::Input::FirstScancodeDown())
            TakeKey(code);
    }
    // Turns a whole drag into a single file write once the pointer is up. A change made with no
    // pointer held is written at the next Update.
    if (volumesUnsaved_ && !engine::Input::pointerHeld()) {
        volumesUnsaved_ = false;
        engine::Settings::Save();
    }
}

void MessageDesktopSetting::OnDisable() {
    waitAction_ = waitSlot_ = -1;
    // The page can be turned off in the middle of a drag, before Update has seen the pointer let
    // go, so the pending volumes are written here as well.
    if (volumesUnsaved_) {
        volumesUnsaved_ = false;
        engine::Settings::Save();
    }
}

}  // namespace game
