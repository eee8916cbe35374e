#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/KeyBindings.h"
#include "game/ui/UiPage.h"
#include "game/ui/languages/DesignedAlignments.h"

namespace engine {
struct DesktopSettings;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The settings dialog's desktop page: window mode, vsync, frame cap, pause and mute when the
/// window loses focus, three volumes, interface size, reduced motion and the colour aid on one
/// tab; the keys of each action (two per action) on the other. Every change applies at once and
/// is saved to settings.json.
class MessageDesktopSetting : public UiPage {
public:
    using TextRef = engine::Ref<engine::Text>;
    using SliderRef = engine::Ref<engine::Slider>;
    static constexpr int kActions = KeyBindings::kActions;
    static constexpr int kSlots = KeyBindings::kSlots;

    /// The settings dialog's first page, hidden while this one shows.
    engine::Ref<engine::GameObject> firstPage;
    /// The two tabs' contents and their buttons' grounds (the open tab's is lit).
    engine::Ref<engine::GameObject> tabDisplay, tabKeys;
    engine::Ref<engine::Image> groundTabDisplay, groundTabKeys;
    TextRef textTitle, textTabDisplay, textTabKeys;
    TextRef textWindowMode, textVSync, textFrameCap, textFocusPause, textFocusMute, textMaster,
        textMusic, textEffects, textUiScale, textReducedMotion, textColourAid;
    TextRef valueWindowMode, valueVSync, valueFrameCap, valueFocusPause, valueFocusMute,
        valueUiScale, valueReducedMotion, valueColourAid;
    SliderRef sliderMaster, sliderMusic, sliderEffects;
    std::array<TextRef, kActions> textKeyAction;
    std::array<std::array<TextRef, kSlots>, kActions> valueKey;
    TextRef textButtonResetKeys, textKeyMessage;

    std::string_view ComponentName() const override { return "MessageDesktopSetting"; }

    /// Fills the page from the current settings and shows the first tab.
    void StartShowMessage();
    void ButtonTabDisplay();
    void ButtonTabKeys();
    void ButtonWindowMode();
    void ButtonVSync();
    void ButtonFrameCap();
    void ButtonFocusPause();
    void ButtonFocusMute();
    void ButtonUiScale();
    void ButtonReducedMotion();
    void ButtonColourAid();
    void SliderVolumes();
    /// Waits for the next key for this action's slot; a second press of the same button stops.
    void ButtonKeyClick(int action, int slot);
    /// Takes a key for the slot being waited on: bound, or refused with the reason shown.
    void TakeKey(int scancode);
    void ButtonResetKeys();
    /// Back to the settings dialog's first page.
    void ButtonBackClick();
    /// The same without the click sound (the dialog reopened).
    void ClosePage();

    /// A key is awaited, or was taken this frame: the back key belongs to the page now.
    bool capturingKey() const;

    /// Puts the saved choices to work at start: volumes, keys, interface size, reduced motion.
    static void ApplyStored();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void UpdateValues();
    void UpdateKeys();
    void Label(const TextRef& text, const std::vector<std::string>& table);
    void ShowTab(bool keys);
    static void Apply(const engine::DesktopSettings& settings);
    /// Reads the settings, changes one row's value, saves, shows it and clicks.
    template <typename Change>
    void ChangeRow(Change change);
    bool volumesUnsaved_ = false;
    int waitAction_ = -1;
    int waitSlot_ = -1;
    std::int64_t takenFrame_ = -1;
    DesignedAlignments alignments_;
};

}  // namespace game
