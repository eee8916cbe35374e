#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// An upgrade row of the shop: the next level's price and the pips of the levels bought.
class UpgradesController : public engine::Component {
public:
    int codeItem = 0;
    /// The pips, a horizontal fill of level ÷ maxLevelItem.
    engine::Ref<engine::Image> progressBox;
    engine::Ref<engine::Text> textCost;
    /// The row's message line (refusals); hidden until there is one.
    engine::Ref<engine::Text> textNote;
    float maxCost = 256000;

    /// Shows the price of the next level and the pips of the level reached.
    void LoadDataNow();

    void Start() override;
};

}  // namespace game
