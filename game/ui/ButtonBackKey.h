#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

/// On a dialog's close button: the back key presses it while the dialog shows, as a tap would.
/// With dialogs over dialogs only the one drawn last takes the press.
class ButtonBackKey : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    bool Topmost() const;

    std::int64_t openedFrame_ = -1;
};

}  // namespace game
