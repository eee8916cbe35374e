#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// A run left from a dialog straight to the menu: the interstitial check, the resume point, a
/// new best saved, the run's coins banked, the dialog hidden and the main page reset.
void BankRunAndGoHome(engine::GameObject& dialog);

}  // namespace game
