/*
 * Builds a two-tab settings page and binds its widgets to the fields and click handlers of one
 * MessageDesktopSetting component. The display tab comes from a table of member pointers, the keys
 * tab from a loop over actions and slots. No captions or current values are set here. The body is
 * switched off before the component is added and is still off on return, so the page must be
 * activated elsewhere.
 */
#include "content/ui/DesktopSettingsPage.h"

#include <string>

#include "content/ui/IconArt.h"
#include "content/ui/SettingsRows.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/MessageDesktopSetting.h"
#include "game/ui/MessageSetting.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using game::MessageDesktopSetting;
using settings_rows::RowLabel;
using settings_rows::ValueButton;
using Page = MessageDesktopSetting;

constexpr float kPanelWidth = 430;
constexpr float kPanelHeight = 640;
constexpr float kFirstRow = 165;
// Eleven display rows at this step run from 165 down to -275, which stays inside the panel's lower
// edge at -320. A twelfth would be centred at -319 and spill over it.
constexpr float kDisplayRowStep = 44;
constexpr float kKeyRowStep = 52;

// A row of the display tab: a label, and a value button or a slider.
struct DisplayRow {
    // Also the stem of the widget names: "VSync" yields "TextVSync" and "ValueVSync".
    const char* name;
    // Pointers to members let a static description name the page's fields; they are resolved
    // against the actual page while the rows are built.
    Page::TextRef Page::*label;
    Page::TextRef Page::*value;  // null for a slider row
    // Null for a slider row, which has no click handler here.
    void (Page::*op)();
    const char* operation;
    // This field picks the kind of row: when set, a slider is built and the value, op and
    // operation fields are ignored; when null, value and op must both be set.
    Page::SliderRef Page::*slider;
};

void BuildDisplayTab(GameObject* tab, Page& page) {
    // The order of the entries is the order on screen, from top to bottom.
    const DisplayRow rows[] = {
        {"WindowMode", &Page::textWindowMode, &Page::valueWindowMode, &Page::ButtonWindowMode,
         "MessageDesktopSetting.ButtonWindowMode", nullptr},
        {"VSync", &Page::textVSync, &Page::valueVSync, &Page::ButtonVSync,
         "MessageDesktopSetting.ButtonVSync", nullptr},
        {"FrameCap", &Page::textFrameCap, &Page::valueFrameCap, &Page::ButtonFrameCap,
         "MessageDesktopSetting.ButtonFrameCap", nullptr},
        {"FocusPause", &Page::textFocusPause, &Page::valueFocusPause, &Page::ButtonFocusPause,
         "MessageDesktopSetting.ButtonFocusPause", nullptr},
        {"FocusMute", &Page::textFocusMute, &Page::valueFocusMute, &Page::ButtonFocusMute,
         "MessageDesktopSetting.ButtonFocusMute", nullptr},
        {"Master", &Page::textMaster, nullptr, nullptr, "", &Page::sliderMaster},
        {"Music", &Page::textMusic, nullptr, nullptr, "", &Page::sliderMusic},
        {"Effects", &Page::textEffects, nullptr, nullptr, "", &Page::sliderEffects},
        {"UiScale", &Page::textUiScale, &Page::valueUiScale, &Page::ButtonUiScale,
         "MessageDesktopSetting.ButtonUiScale", nullptr},
        {"ReducedMotion", &Page::textReducedMotion, &Page::valueReducedMotion,
         &Page::ButtonReducedMotion, "MessageDesktopSetting.ButtonReducedMotion", nullptr},
        {"ColourAid", &Page::textColourAid, &Page::valueColourAid, &Page::ButtonColourAid,
         "MessageDesktopSetting.ButtonColourAid", nullptr},
    };
    float y = kFirstRow;
    for (const DisplayRow& row : rows) {
        const std::string name = row.name;
        // Each row has a label, whichever control follows it, so this field may never be null.
        page.*(row.label) = RowLabel(tab, ("Text" + name).c_str(), {-92, y}, {206, 40}, 16);
        if (row.slider) {
            page.*(row.slider) =
                settings_rows::RowSlider(tab, ("Slider" + name).c_str(), {110, y}, 160);
        } else {
            engine::Text* value = ValueButton(tab, ("Value" + name).c_str(), {110, y}, {170, 38},
                                              ui::On(page, row.op), row.operation);
            value->SetFontSize(18);
            page.*(row.value) = value;
        }
        y -= kDisplayRowStep;
    }
}

// Fills a grid with one row per action and one button per slot, then places the message and the
// reset button below the last row.
void BuildKeysTab(GameObject* tab, Page& page) {
    float y = kFirstRow;
    for (int a = 0; a < Page::kActions; ++a) {
        const std::string row = std::to_string(a);
        page.textKeyAction[a] =
            RowLabel(tab, ("TextKeyAction" + row).c_str(), {-128, y}, {150, 44}, 16);
        for (int slot = 0; slot < Page::kSlots; ++slot) {
            // The action and slot are copied, because the loop variables are gone by the time of a
            // click. The page is held through a Ref and tested first, so a click after the page
            // has gone does nothing.
            const auto click = [ref = engine::Ref<Page>(&page), a, slot] {
                if (ref)
                    ref->ButtonKeyClick(a, slot);
            };
            const std::string name = "ValueKey" + row + "_" + std::to_string(slot);
            // Slot 0 is centred at 30 and slot 1 at 146, leaving 8 units between the 108-wide
            // buttons. The second ends at 200, within the panel's half width of 215; a third slot
            // would run past it.
            engine::Text* value = ValueButton(tab, name.c_str(), {30.0f + 116.0f * slot, y},
                                              {108, 42}, click, "MessageDesktopSetting.ButtonKeyClick");
            value->SetFontSize(15);
            page.valueKey[a][slot] = value;
        }
        y -= kKeyRowStep;
    }
    // After the loop y is already one step below the last row, so the message and the reset button
    // move down by themselves when actions are added.
    page.textKeyMessage = ui::Label(tab, "TextKeyMessage", {0, y - 12}, {390, 56}, 16, ui::kGold);
    page.textButtonResetKeys =
        ValueButton(tab, "ButtonResetKeys", {0, y - 84}, {240, 46},
                    ui::On(page, &Page::ButtonResetKeys), "MessageDesktopSetting.ButtonResetKeys");
    page.textButtonResetKeys->SetFontSize(18);
}

}  // namespace

// The component gets firstPage and the setting gets the component, so each page can reach the
// other.
void BuildDesktopSettingsPage(GameObject& dialog, GameObject& firstPage,
                              game::MessageSetting& setting) {
    GameObject* body = ui::Widget(&dialog, "PanelDesktop", {0, 0}, {kPanelWidth, kPanelHeight});
    body->AddComponent<engine::Image>()->SetColor(ui::kNightPanel);
    // Bound before the component wakes, so it can follow its sliders.
    body->SetActive(false);
    auto* page = body->AddComponent<Page>();
    page->firstPage = &firstPage;
    setting.desktopPage = page;
    page->textTitle = ui::Label(body, "TextTitle", {0, 278}, {290, 50}, 30, ui::kGold);
    ui::MakeRoundButton(body, "ButtonBack", {-180, 286}, 48, IconArt::Arrow(),
                        Color(0.2f, 0.45f, 0.85f, 1), ui::On(*page, &Page::ButtonBackClick))
        .button->operation = "MessageDesktopSetting.ButtonBackClick";
    // Unlike the back button, this one is bound to the dialog's own setting component, not to this
    // page.
    ui::MakeRoundButton(body, "ButtonClose", {180, 286}, 48, IconArt::Close(),
                        Color(0.9f, 0.3f, 0.35f, 1),
                        ui::On(setting, &game::MessageSetting::ButtonCloseMessage))
        .button->operation = "MessageSetting.ButtonCloseMessage";
    // One variable receives the background image of both tab buttons, so it has to be stored after
    // the first call, before the second overwrites it.
    engine::Image* ground = nullptr;
    page->textTabDisplay = ValueButton(body, "ButtonTabDisplay", {-102, 222}, {196, 42},
                                       ui::On(*page, &Page::ButtonTabDisplay),
                                       "MessageDesktopSetting.ButtonTabDisplay", &ground);
    page->groundTabDisplay = ground;
    page->textTabKeys = ValueButton(body, "ButtonTabKeys", {102, 222}, {196, 42},
                                    ui::On(*page, &Page::ButtonTabKeys),
                                    "MessageDesktopSetting.ButtonTabKeys", &ground);
    page->groundTabKeys = ground;
    page->textTabDisplay->SetFontSize(17);
    page->textTabKeys->SetFontSize(17);
    // Both tabs cover the same full-size area, so only one should be active at a time.
    GameObject* display = ui::Widget(body, "TabDisplay", {0, 0}, {kPanelWidth, kPanelHeight});
    GameObject* keys = ui::Widget(body, "TabKeys", {0, 0}, {kPanelWidth, kPanelHeight});
    page->tabDisplay = display;
    page->tabKeys = keys;
    BuildDisplayTab(display, *page);
    BuildKeysTab(keys, *page);
    // The keys tab is hidden only after it has been filled, leaving the display tab as the one
    // shown first.
    keys->SetActive(false);
}

}  // namespace content
