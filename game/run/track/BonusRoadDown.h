#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace game {

/// A bonus-road piece that sags under the hero, springs back and then drops away; while it drops
/// it is no ground. Times in seconds, speeds in units per second.
class BonusRoadDown : public engine::Component {
public:
    /// What moves up and down.
    engine::Ref<engine::GameObject> parentTran;
    /// Range of the pause between spring-back and drop.
    engine::Vector2 timeFall{0.1f, 0.5f};
    float timeDownStart = 0.2f;
    float timeDownEnd = 0.4f;
    float timeDownTrap = 2.0f;
    float speedDownStart = 16;
    float speedDownEnd = 8;
    float speedDownTrap = 70;
    bool statusRun = false;
    float runStart = 0, runEnd = 0, runTrap = 0;
    bool startRunStart = false, startRunEnd = false, startRunTrap = false;
    /// Chance in percent that a contact triggers the piece.
    int percentPlay = 100;

    /// True while the drop runs.
    bool GetStatusTrap() const { return startRunTrap; }
    /// Starts the drop (a timed step).
    void StartTrap();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void MoveDown(float amount);
};

}  // namespace game
