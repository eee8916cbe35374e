#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The Buy button of an upgrade row: pays the price on the row's label for the next level.
/// It lies two levels below its row's UpgradesController.
class ButtonUpgradesItem : public engine::Component {
public:
    int codeItem = 0;
    /// The pips, hidden while a refusal shows in their place.
    engine::Ref<engine::GameObject> progressBox;
    engine::Ref<engine::Text> textCost;
    engine::Ref<engine::Text> textNote;
    /// The shop's coin total.
    engine::Ref<engine::Text> textCoin;
    engine::Color colorError{1, 0, 0, 1};
    engine::Color originColorNote{1, 1, 1, 1};

    void ButtonClick();
    /// Shows a refusal over the pips for a second.
    void ShowError(const std::string& errorData);
    /// The pips back, the refusal gone.
    void ReturnValueTotal();

    void Awake() override;
};

}  // namespace game
