#pragma once

#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchSurface.h"

namespace examples {

/// The eleven language names, in the order of the language list.
inline const std::array<std::string, 11> kLanguageNames = {
    "English", "Русский", "Français", "Deutsche", "Español",   "Português",
    "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt"};
inline const std::array<std::string, 11> kLanguageTags = {"en", "ru", "fr", "de", "es", "pt",
                                                          "ar", "ja", "ko", "zh", "vi"};

/// The widgets of the language screen, for the example and its tests.
struct LanguagesScreen {
    engine::Canvas* canvas = nullptr;
    engine::TouchSurface* touch = nullptr;
    std::array<engine::Text*, 11> languages{};
    engine::Text* markup = nullptr;
    engine::Button* button = nullptr;
    engine::Text* buttonLabel = nullptr;
    engine::Slider* slider = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::InputField* input = nullptr;
    int clicks = 0;
};

/// Builds the screen: the language names, a line of colour markup, a button, a slider, a
/// scroll list and an input field over a touch surface.
void BuildLanguagesScreen(engine::Scene& scene, LanguagesScreen& screen);

}  // namespace examples
