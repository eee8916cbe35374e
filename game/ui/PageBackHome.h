#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class PageMainGame;

/// On a page still to be built: the back key and its home button go back to the main page's
/// menu, so the player is never left on an empty page.
class PageBackHome : public engine::Component {
public:
    /// The main page whose reset brings the menu back.
    engine::Ref<PageMainGame> page;
    /// The ended run's score and coins, shown while the page is.
    engine::Ref<engine::Text> textScore, textCoin;

    void ButtonHomeClick();

    void OnEnable() override;
    void Update() override;

private:
    std::int64_t openedFrame_ = -1;
};

}  // namespace game
