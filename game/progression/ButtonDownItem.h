#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

/// An expandable shop row: a press opens it to show its note, or closes it again. The rows of
/// a list are stacked top down in their parent at their current heights, so an opening row
/// pushes the ones below it down. It sits on the row's "AllElements/ButDown" child.
class ButtonDownItem : public engine::Component {
public:
    /// The rows of the list this one belongs to, top down.
    std::vector<engine::Ref<engine::GameObject>> listItems;
    float minHeightItem = 80;
    float maxHeightItem = 160;
    /// Physics steps an opening or closing takes.
    int timeRun = 10;
    bool statusOpen = false;
    /// What moves with a closing row that pulls the list up (the scroll view's content).
    engine::Ref<engine::GameObject> objParent;
    engine::Ref<engine::ScrollRect> myScrollrect;
    /// A press lower than this (reference units from the bottom) closes its row pulling the
    /// list up; −1: never.
    float pointWorld = -1;
    bool originElas = true;
    float originDeceler = 0.135f;
    /// The row's rectangle, whose height opens and closes.
    engine::Ref<engine::RectTransform> layoutEdit;
    float stepRun = 0;
    bool mesRun = false;
    int runTime = 0;
    int typeRun = 1;
    bool pullUp = false;

    void ButtonClick();
    /// Opens a closed row.
    void ButtonDown();
    /// Closes an open row.
    void ButtonUp();
    /// Closes every other open row of the list.
    void CloseItemOther();
    void TurnOffEffectScroll();
    void TurnOnEffectScroll();

    /// Puts the rows top down in their parent at their heights and sizes the parent to hold
    /// them; `spacing` between rows, in reference units.
    static void StackRows(const std::vector<engine::Ref<engine::GameObject>>& rows, float spacing);

    void Awake() override;
    void FixedUpdate() override;

private:
    void StartRun(int direction);
    void SetHeight(float height);
};

}  // namespace game
