#pragma once

namespace game {
class EnemyController;
}

namespace content {

/// Fills the chaser's six clips (run, jump, fall, stunned, catch, menu idle), posed for the
/// jointed figure's bones.
void AssignChaserClips(game::EnemyController& chaser);

}  // namespace content
