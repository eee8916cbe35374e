/*
 * Builds the settings dialog and binds its controls to one MessageSetting component. Most options
 * come from a table: a loop turns each entry into a label and a value button and stores both in
 * the component's fields. The flag, the sensitivity slider and the wide buttons differ in shape
 * and are added by hand, and the desktop settings page is built last on the finished dialog. The
 * dialog is returned inactive, so the caller has to show it.
 */
#include <functional>
#include <string>

#include "content/ui/IconArt.h"
#include "content/ui/DesktopSettingsPage.h"
#include "content/ui/MainPage.h"
#include "content/ui/SettingsRows.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/MessageSetting.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using game::MessageSetting;

using settings_rows::RowLabel;
using settings_rows::ValueButton;

engine::Text* RowText(GameObject* panel, const char* name, float y) {
    // The label covers x -195 to 11 and the value button beside it 25 to 195, so a row fits the
    // 430-wide panel with a gap of 14 between them.
    return RowLabel(panel, name, {-92, y}, {206, 48}, 17);
}

}  // namespace

GameObject* BuildSettingsDialog(GameObject& parent) {
    GameObject* panel = nullptr;
    GameObject* dialog = ui::Dialog(&parent, "MessageSetting", {430, 640}, &panel);
    // Bound before the component wakes, so it can follow its slider.
    dialog->SetActive(false);
    // Created before the controls, since their handlers bind to this object.
    auto* setting = dialog->AddComponent<MessageSetting>();
    setting->textTitle = ui::Label(panel, "TextTitle", {0, 278}, {330, 50}, 32, ui::kGold);
    ui::MakeRoundButton(panel, "ButtonClose", {180, 286}, 48, IconArt::Close(),
                        Color(0.9f, 0.3f, 0.35f, 1),
                        ui::On(*setting, &MessageSetting::ButtonCloseMessage))
        .button->operation = "MessageSetting.ButtonCloseMessage";

    struct Row {
        const char* label;
        // Pointers to members say which field of the component a row fills, so one loop can serve
        // different fields.
        engine::Ref<engine::Text> MessageSetting::*labelField;
        engine::Ref<engine::Text> MessageSetting::*valueField;
        // Null marks a row that shows a value but has no press action, as the sky effect row does.
        void (MessageSetting::*op)();
        const char* operation;
    };
    // Table order is the order on screen. Language must stay first, because the flag below is
    // placed at the first row's height, 200.
    const Row rows[] = {
        {"TextLanguage", &MessageSetting::textLanguage, &MessageSetting::valueLanguage,
         &MessageSetting::ButtonLanguageClick, "MessageSetting.ButtonLanguageClick"},
        {"TextBGMusic", &MessageSetting::textBGMusic, &MessageSetting::valueVolumeBG,
         &MessageSetting::ButtonVolumeBGClick, "MessageSetting.ButtonVolumeBGClick"},
        {"TextAGMusic", &MessageSetting::textAGMusic, &MessageSetting::valueVolumeAT,
         &MessageSetting::ButtonVolumeATClick, "MessageSetting.ButtonVolumeATClick"},
        {"TextLevelEffect", &MessageSetting::textLevelEffect, &MessageSetting::valueReducedEffect,
         &MessageSetting::ButtonReducedEffects, "MessageSetting.ButtonReducedEffects"},
        {"TextSkyEffect", &MessageSetting::textSkyEffect, &MessageSetting::valueSkyEffect, nullptr, ""},
        {"TextCompetitor", &MessageSetting::textCompetitor, &MessageSetting::valueCountryEnemy,
         &MessageSetting::ButtonCountryEnemy, "MessageSetting.ButtonCountryEnemy"},
        {"TextCurvedWorld", &MessageSetting::textCurvedWorld, &MessageSetting::valueCurvedWorld,
         &MessageSetting::ButtonCurvedWorld, "MessageSetting.ButtonCurvedWorld"},
    };
    // Seven rows 56 apart run from 200 down to -136, and the loop leaves y at -192 for the
    // sensitivity row. An eighth row would push the desktop button from -252 to -308, onto the
    // footer at -314.
    float y = 200;
    for (const Row& row : rows) {
        setting->*(row.labelField) = RowText(panel, row.label, y);
        // The joined name is a temporary that lives to the end of this statement, so it is
        // readable throughout the call. A null `op` becomes an empty function, which keeps it out
        // of `ui::On`.
        setting->*(row.valueField) =
            ValueButton(panel, (std::string("Value") + row.label).c_str(), {110, y}, {170, 46},
                        row.op ? ui::On(*setting, row.op) : std::function<void()>{},
                        row.operation);
        y -= 56;
    }
    // The language row shows the flag beside its short code.
    setting->iconFlag = ui::Picture(panel, "IconFlag", {48, 200}, {40, 27}, engine::Sprite{});
    setting->textSensitivity = RowText(panel, "TextSensitivity", y);
    setting->sliderSensitivity =
        settings_rows::RowSlider(panel, "SliderSensitivity", {100, y}, 180);
    y -= 60;
    setting->textButtonDesktop =
        ValueButton(panel, "ButtonDesktop", {0, y}, {394, 44},
                    ui::On(*setting, &MessageSetting::ButtonDesktopClick),
                    "MessageSetting.ButtonDesktopClick");
    // The footer is set outright rather than stepped down from the rows, so it stays at the
    // panel's lower edge (-320) when the rows change.
    y = -314;
    setting->textButtonPrivacyPolicy =
        ValueButton(panel, "ButtonPrivacyPolicy", {-102, y}, {190, 50},
                    ui::On(*setting, &MessageSetting::ButtonPrivacyPolicy),
                    "MessageSetting.ButtonPrivacyPolicy");
    setting->textButtonQuitGame = ValueButton(panel, "ButtonQuitGame", {102, y}, {190, 50},
                                              ui::On(*setting, &MessageSetting::ButtonQuitGame),
                                              "MessageSetting.ButtonQuitGame");
    setting->textButtonPrivacyPolicy->SetFontSize(18);
    setting->textButtonQuitGame->SetFontSize(18);
    BuildDesktopSettingsPage(*dialog, *panel, *setting);
    return dialog;
}

}  // namespace content
