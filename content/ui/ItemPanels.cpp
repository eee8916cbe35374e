/*
 * Describes a timer panel as a prefab whose build function runs at instantiation. The root is a
 * bare anchor, and what can be seen hangs from its "Face" child, shifted according to the column.
 * The parts are found by their names, so these must stay as they are.
 */
#include "content/ui/ItemPanels.h"

#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/anim/DialogController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

using engine::Color;
using engine::GameObject;

namespace {

// Where each column's face is drawn, relative to the panel's own place in the holder.
constexpr float kLeftFace = 330;   // shows at x = -160 on the screen
// The holder places the columns at -490 and 250, so -490 + 330 = -160 and 250 - 90 = 160.
constexpr float kRightFace = -90;  // shows at x = 160

engine::Image* Bar(GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size,
                   const Color& color) {
    // Bars are display only and must not take presses meant for controls behind them.
    GameObject* o = ui::Widget(parent, name, at, size);
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(color);
    image->raycastTarget = false;
    return image;
}

}  // namespace

engine::Prefab ItemPanelPrefab(bool leftColumn) {
    return {leftColumn ? "PanelShowEatItemsLeft" : "PanelShowEatItemsRight",
            [leftColumn](GameObject& root) {
                // The root has no size; the face carries the visible area.
                root.AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {0, 0});
                GameObject* face = ui::Widget(&root, "Face", {leftColumn ? kLeftFace : kRightFace, 0},
                                              {150, 52});
                Bar(face, "Ground", {0, 0}, {150, 52}, Color(0.05f, 0.07f, 0.16f, 0.7f));
                ui::Picture(face, "Icon", {-50, 0}, {42, 42}, IconArt::Board());
                Bar(face, "RunTimeBack", {24, 0}, {88, 14}, Color(0.2f, 0.22f, 0.32f, 1));
                // Two units narrower and four lower than its back, so a dark rim stays visible
                // around it.
                engine::Image* bar = Bar(face, "RunTime", {24, 0}, {86, 10}, Color(0.3f, 0.95f, 0.45f, 1));
                bar->type = engine::Image::Type::Filled;
                bar->fillMethod = engine::Image::FillMethod::Horizontal;
                // Filling from the left means the right end recedes as the amount falls from 1.
                bar->fillOrigin = engine::Image::Left;
                bar->SetFillAmount(1);
                engine::Text* number = ui::Label(face, "Number", {-34, -14}, {30, 22}, 16, ui::kGold);
                number->SetText("");
                // The panel removes itself once closed.
                engine::DialogController::AddTo(root, nullptr, nullptr, "");
            }};
}

}  // namespace content
