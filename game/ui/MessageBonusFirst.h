#pragma once

#include <cstdint>

#include "game/ui/UiPage.h"

namespace game {

/// The first-run bonus dialog: its reward is already given when it opens; closing it ends the run.
class MessageBonusFirst : public UiPage {
public:
    std::string_view ComponentName() const override { return "MessageBonusFirst"; }

    void ButtonCloseBox();

    void OnEnable() override;
    void Update() override;

private:
    std::int64_t openedFrame_ = -1;
};

}  // namespace game
