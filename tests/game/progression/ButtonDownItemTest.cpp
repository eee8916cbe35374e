/*
 * Drives a list of expanding rows and checks their heights and positions as they open and close.
 * Each button knows the whole list, its own row and the content object, so one press can resize
 * its row, restack the others and fit the content's height. The movement is spread over scene
 * steps, so the tests press, step a number of times and then read the sizes back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/ButtonDownItem.h"
#include "game/state/Modules.h"

namespace {

using engine::GameObject;
using game::ButtonDownItem;

// A list of three closed rows, each Row → "AllElements" → "ButDown", stacked 8 apart.
class ButtonDownItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(480, 800);
        scene.MakeCurrent();
        content = scene.CreateGameObject("Content");
        content->AddComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, 0}, {440, 500});
        for (int i = 0; i < 3; ++i) {
            GameObject* row = scene.CreateGameObject("Row", content);
            row->AddComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, 0}, {440, 80});
            rows.emplace_back(row);
        }
        // A second loop is needed because each button is handed the whole list, which is complete
        // only once the three rows exist.
        for (const auto& row : rows) {
            GameObject* elements = scene.CreateGameObject("AllElements", row.get());
            auto* down =
                scene.CreateGameObject("ButDown", elements)->AddComponent<ButtonDownItem>();
            down->listItems = rows;
            down->objParent = content;
            down->layoutEdit = row->GetComponent<engine::RectTransform>();
            buttons.push_back(down);
        }
        // Closed rows are 80 high with gaps of 8, so their tops start at 0, -88 and -176.
        ButtonDownItem::StackRows(rows, 8);
    }
    float Height(int i) const {
        return rows[static_cast<std::size_t>(i)]
            ->GetComponent<engine::RectTransform>()
            ->sizeDelta()
            .y;
    }
    float Top(int i) const {
        return rows[static_cast<std::size_t>(i)]
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition()
            .y;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.Step(0.02);
    }

    engine::Scene scene;
    GameObject* content = nullptr;
    std::vector<engine::Ref<GameObject>> rows;
    std::vector<ButtonDownItem*> buttons;
};

TEST_F(ButtonDownItemTest, AnOpeningRowGrowsOverItsStepsAndPushesTheRowsBelowDown) {
    ASSERT_FLOAT_EQ(Top(1), -88);
    buttons[0]->ButtonClick();
    // Five steps catch the row between its closed height of 80 and its open height of 160; ten
    // more let it finish.
    Steps(5);
    EXPECT_GT(Height(0), 80);
    EXPECT_LT(Height(0), 160) << "still opening half way";
    Steps(10);
    EXPECT_TRUE(buttons[0]->statusOpen);
    EXPECT_FLOAT_EQ(Height(0), 160);
    // The open row takes 160 and a gap of 8, giving -168; the next row lies another 88 lower, at
    // -256. The content height counts a gap after each row, hence 24.
    EXPECT_FLOAT_EQ(Top(1), -168);
    EXPECT_FLOAT_EQ(Top(2), -256);
    EXPECT_FLOAT_EQ(content->GetComponent<engine::RectTransform>()->sizeDelta().y,
                    160 + 80 + 80 + 24);
}

TEST_F(ButtonDownItemTest, OpeningARowClosesTheOneOpenAndASecondPressClosesIt) {
    buttons[0]->ButtonClick();
    Steps(12);
    buttons[2]->ButtonClick();
    Steps(12);
    EXPECT_FALSE(buttons[0]->statusOpen);
    EXPECT_FLOAT_EQ(Height(0), 80);
    EXPECT_TRUE(buttons[2]->statusOpen);
    EXPECT_FLOAT_EQ(Height(2), 160);
    // Back at -176, its place when both rows above are closed, which shows that row 0 gave its
    // extra 80 back.
    EXPECT_FLOAT_EQ(Top(2), -176);

    buttons[2]->ButtonClick();
    buttons[2]->ButtonClick();  // ignored while the row is moving
    Steps(12);
    EXPECT_FALSE(buttons[2]->statusOpen);
    EXPECT_FLOAT_EQ(Height(2), 80);
}

}  // namespace
