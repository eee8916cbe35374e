#pragma once

#include "game/progression/CooldownDialog.h"

namespace game {

/// The menu dialog of a free hoverboard after a wait.
class CooldownSkis : public CooldownDialog {
protected:
    const char* Prefix() const override { return "GetSkis"; }
    const char* RewardKind() const override { return "Skis"; }
    const std::vector<std::string>& TitleText() const override;
    const std::vector<std::string>& InfoText() const override;
    int& Counter() const override;
    void SaveCounter() const override;
};

}  // namespace game
