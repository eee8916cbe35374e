#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/progression/DropTween.h"
#include "game/state/GameTypes.h"
#include "game/state/ItemPanel.h"

namespace game {

/// A HUD timer panel: counts a timed item down on its "RunTime" bar, ends the item when the time
/// is up and drops into its slot of the column.
class PanelShowUseItem : public engine::Component, public ItemPanel {
public:
    /// Parity is the column, value ÷ 2 the height in the column.
    int numberSlot = 0;
    TypeItems codeItemNow = TypeItems::hoverboard;
    engine::Vector2 timeUseItem{10, 12};
    int totalTime = 1;
    int runTimeCool = 0;
    engine::Ref<engine::Image> imgProgressBar;
    bool handleContent = true;

    void ResetTime(engine::Vector2 newTime) override;
    void SetClosePanel();
    void DestroyPanel();
    void RemovePanel(bool handleContentInput) override;

    int SlotNumber() const override { return numberSlot; }
    TypeItems ItemCode() const override { return codeItemNow; }

    /// The y its slot stands at in the column.
    float SlotY() const;
    /// Lets the panel fall from where it is to its slot's y.
    void DropToSlot();
    bool settled() const { return !drop_.falling(); }

    void Start() override;
    void FixedUpdate() override;

private:
    void StepDrop();
    void EndItem();
    bool closing_ = false;
    DropTween drop_;
};

}  // namespace game
