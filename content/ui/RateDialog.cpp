/*
 * Builds a dialog with a title, five stars, a note, a rate button and a close button, all driven
 * by one MessageRate component. The component is added before the widgets because its fields
 * receive the texts and both buttons call its methods. The stars are plain pictures and take no
 * press of their own.
 */
#include "content/ui/RateDialog.h"

#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/MessageRate.h"
#include "game/ui/ButtonBackKey.h"

namespace content {

engine::GameObject* BuildRateDialog(engine::GameObject& canvas) {
    using engine::Color;
    // Dialog fills this in: the widgets hang from the panel, while the returned box carries the
    // component.
    engine::GameObject* panel = nullptr;
    engine::GameObject* box = ui::Dialog(&canvas, "MessageRate", {400, 380}, &panel);
    auto* rate = box->AddComponent<game::MessageRate>();
    rate->textTitle = ui::Label(panel, "TextTitle", {0, 150}, {360, 50}, 32, ui::kGold);
    // The stars' centres are at x = -120, -60, 0, 60 and 120; at 52 wide they leave gaps of 8.
    for (int i = 0; i < 5; ++i)
        ui::Picture(panel, "Star", {-120.0f + 60.0f * static_cast<float>(i), 80}, {52, 52},
                    IconArt::Star(), ui::kGold);
    rate->textNote = ui::Label(panel, "TextNote", {0, -10}, {360, 90}, 18, ui::kInk);
    engine::GameObject* button = ui::Widget(panel, "ButtonRate", {0, -120}, {220, 60});
    button->AddComponent<engine::Image>()->SetColor(Color(0.2f, 0.72f, 0.4f, 1));
    auto* press = button->AddComponent<engine::Button>();
    press->onClick.AddListener(ui::On(*rate, &game::MessageRate::ButtonRateClick));
    press->operation = "MessageRate.ButtonRateClick";
    rate->textButton = ui::Label(button, "Text", {0, 0}, {220, 60}, 24, ui::kInk);
    ui::RoundButton close = ui::MakeRoundButton(panel, "ButtonClose", {170, 160}, 48,
                                                IconArt::Close(), Color(0.9f, 0.3f, 0.35f, 1),
                                                ui::On(*rate, &game::MessageRate::ButtonCloseClick));
    close.button->operation = "MessageRate.ButtonCloseClick";
    close.object->AddComponent<game::ButtonBackKey>();
    return box;
}

}  // namespace content
