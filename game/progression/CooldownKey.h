#pragma once

#include "game/progression/CooldownDialog.h"

namespace game {

/// The menu dialog of free keys after a wait.
class CooldownKey : public CooldownDialog {
protected:
    const char* Prefix() const override { return "GetKey"; }
    const char* RewardKind() const override { return "Key"; }
    const std::vector<std::string>& TitleText() const override;
    const std::vector<std::string>& InfoText() const override;
    int& Counter() const override;
    void SaveCounter() const override;
};

}  // namespace game
