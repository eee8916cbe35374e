#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The Buy button of a single-use row: pays the price on the row's label for one more board,
/// head start or score booster, or for a mystery box opened at once.
class ButtonBuyItem : public engine::Component {
public:
    int codeItem = 2;
    engine::Ref<engine::Text> textCost;
    /// The row's total line, which also shows refusals.
    engine::Ref<engine::Text> textNote;
    /// The shop's coin total.
    engine::Ref<engine::Text> textCoin;
    engine::Color colorNotCoin{1, 0, 0, 1};
    engine::Color originColorNote{1, 1, 1, 1};

    void ButtonClick();
    /// The total line back in its own colour.
    void ReturnValueTotal();

    void Awake() override;

private:
    void Refuse(const std::vector<std::string>& text);
    void BuyMysteryBox(int price);
};

}  // namespace game
