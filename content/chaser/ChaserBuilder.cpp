#include "content/chaser/ChaserBuilder.h"

#include "engine/core/GameObject.h"
#include "game/run/track/EnemyController.h"

namespace content {

engine::Prefab ChaserPrefab() {
    return {"Chaser", [](engine::GameObject& root) { root.AddComponent<game::EnemyController>(); }};
}

engine::Prefab PoliceCarPrefab() {
    return {"PoliceCar", [](engine::GameObject&) {}};
}

}  // namespace content
