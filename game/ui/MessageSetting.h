#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"
#include "game/ui/languages/DesignedAlignments.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class MessageDesktopSetting;

/// The settings dialog: language, music, sounds, effects level, sky effects, swipe sensitivity,
/// rivals by country or friends, world bending, privacy page and quit.
class MessageSetting : public UiPage {
public:
    using TextRef = engine::Ref<engine::Text>;

    TextRef valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect,
        valueCountryEnemy, valueCurvedWorld;
    engine::Ref<engine::Image> iconFlag;
    engine::Ref<engine::Slider> sliderSensitivity;
    /// The language list dialog.
    engine::Ref<engine::GameObject> listLanguages;
    /// The object that bends the world.
    engine::Ref<engine::GameObject> curvedWorld;
    TextRef textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect,
        textSensitivity, textCompetitor, textCurvedWorld, textButtonPrivacyPolicy,
        textButtonQuitGame;
    /// The second page: window, frame pacing, focus, volumes, access options and keys.
    engine::Ref<MessageDesktopSetting> desktopPage;
    TextRef textButtonDesktop;

    std::string_view ComponentName() const override { return "MessageSetting"; }

    void StartShowMessage();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void SliderSensitivity();
    void ButtonLanguageClick();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();
    void ButtonCloseMessage();
    /// Opens the desktop page over the rows.
    void ButtonDesktopClick();

    /// The address the privacy button opens: the "privacyPolicy" setting.
    static std::string PrivacyAddress();

    void Awake() override;
    void Update() override;

private:
    void UpdateValues();
    /// A label's text and font in the current language, aligned for it.
    void Label(const TextRef& text, const std::vector<std::string>& table);
    std::int64_t openedFrame_ = -1;
    DesignedAlignments alignments_;
};

}  // namespace game
