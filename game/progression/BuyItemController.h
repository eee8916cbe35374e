#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The total line of a single-use row: how many are held, or that a box is opened at once.
class BuyItemController : public engine::Component {
public:
    int codeItem = 2;
    engine::Ref<engine::Text> textTotal;

    void LoadDataNow();

    void Start() override;
};

}  // namespace game
