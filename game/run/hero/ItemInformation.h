#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/state/GameTypes.h"

namespace game {

/// An item spot on the track: decides at placement whether its item shows, spins its model,
/// reveals coins as they come near and hides itself once the hero has passed it.
class ItemInformation : public engine::Component {
public:
    TypeItems typeItem = TypeItems::coin;
    /// Chance in percent that the item shows when the spot starts.
    int percentShow = 100;
    /// Shown instead when the item does not show.
    engine::Ref<engine::GameObject> objectOther;
    /// What a copy of the spot's model is made from (the balloon the hero rides away with).
    engine::Prefab prefabModel;
    /// Camera target of a gate.
    engine::Ref<engine::GameObject> pointFllow;
    /// The model instance made for a mission or letter spot.
    engine::Ref<engine::GameObject> meshShow;
    /// Spin of meshShow, degrees per second about the vertical axis.
    float speedRotate = 50;
    /// Belongs to the high flight layer.
    bool heightItem = false;
    std::string valueText;
    int indexText = -1;
    /// The children are hidden and wait for the reveal.
    bool checkShowItems = false;
    bool startNow = false;

    /// Starts a barrier on that object; false when it carries none. Installed by the track,
    /// which sits above the hero.
    static inline std::function<bool(engine::GameObject&)> startBarrier;
    /// Starts alternative content: its barrier, else its item spot, else each child and the
    /// spot each child carries.
    static void StartOther(engine::GameObject& other);

    /// Decides what the spot shows as its segment is placed.
    void CallStart();
    /// Returns the spot to its state before it was placed.
    void ResetItem();
    /// Whether the spot's model (its first child) shows: a coin not revealed yet is not there.
    bool IsRevealed() const;

    void FixedUpdate() override;

private:
    bool OfferedNow() const;
    void ShowOther();
    bool PrepareModel();
    void UpdateShowItems();
    void ShowChildren(bool show);
};

/// One more coin in the run, shown on the HUD.
void CountCoinPlayer();

}  // namespace game
