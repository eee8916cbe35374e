#include "game/state/Modules.h"

namespace game {

// Until the first-run bonus dialog is built, the run simply ends.
void Modules::ShowBonusFirst() {
    HandleGameOver();
}

}  // namespace game
