#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace game {

/// The high-collectible generator of flights and the pools of pickup effects. Lives on the
/// pool object that outlives the main scene.
class HighItemsController : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    /// The segment placed last, which high items ride on; installed by the track.
    static inline std::function<engine::GameObject*()> lastSegment;

    float heighItems = 27;
    float farMaxItems = 50;
    engine::Vector2 rangeChange{15, 30};
    int percentItems = 5;
    ObjectList listCoins;
    ObjectList listItems;
    ObjectList listParCoins;
    ObjectList listParEatCoins;
    ObjectList listParEatItems;
    bool lockAllItem = true;
    int oldIndexCoins = 0;
    int runCoinLane = 0;
    int totalCoinLane = 15;
    int indexLane = 0;
    int oldLane = 0;
    float distance = 5;

    /// Takes every high item back into the pool.
    void ResetAllItems();
    /// A reveal flash that travels with the coin.
    void PlayEffectCoin(engine::GameObject& parent);
    void PlayEffectEatCoins(const engine::Vector3& pointShow);
    void PlayEffectEatItems(const engine::Vector3& pointShow);

    void Awake() override;
    void FixedUpdate() override;

private:
    void Place(engine::GameObject& item, float x);
    void PlaceItemsBeside();
    void ChangeLane();
    void NewStretch();
};

}  // namespace game
