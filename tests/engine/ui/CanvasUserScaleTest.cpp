/*
 * Tests how the user's interface scale, a static setting shared by canvases, changes the scale a
 * canvas fits to a window. A canvas that follows it may grow until its layout would fall below
 * kMinScaledLayout; one that does not keeps the fitted scale.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Canvas.h"

namespace {

using engine::Canvas;
using engine::Vector2;

class CanvasUserScaleTest : public ::testing::Test {
protected:
    // The user scale is static, so it is put back to 1 even after a failed assertion, or later
    // tests would start enlarged.
    void TearDown() override { Canvas::SetUserScale(1); }
};

TEST_F(CanvasUserScaleTest, ALargerInterfaceGrowsOnlyUntilADialogNoLongerFits) {
    Canvas dialogs;
    dialogs.followsUserScale = true;
    const Vector2 wide{1280, 1024};
    const float fitted = dialogs.ScaleFor(wide);
    // The height decides: 1024 / 800 = 1.28, less than 1280 / 480 = 2.67.
    EXPECT_FLOAT_EQ(fitted, 1.28f);

    Canvas::SetUserScale(1.25f);
    EXPECT_GT(dialogs.ScaleFor(wide), fitted);
    // Doubling 1.28 to 2.56 would leave a layout of 500 × 400 units, so the minimum layout has to
    // bound the growth.
    Canvas::SetUserScale(2);
    const Vector2 layout = dialogs.LayoutSizeFor(wide);
    EXPECT_GE(layout.x, Canvas::kMinScaledLayout.x - 0.01f);
    EXPECT_GE(layout.y, Canvas::kMinScaledLayout.y - 0.01f);
    EXPECT_GT(dialogs.ScaleFor(wide), fitted);

    // In a small window it still grows only while the dialog fits, and never shrinks.
    Canvas::SetUserScale(1);
    const float small = dialogs.ScaleFor({400, 600});
    Canvas::SetUserScale(2);
    EXPECT_GE(dialogs.ScaleFor({400, 600}), small);
    EXPECT_GE(dialogs.LayoutSizeFor({400, 600}).y, Canvas::kMinScaledLayout.y - 0.01f);
}

TEST_F(CanvasUserScaleTest, PagesThatDoNotFollowKeepTheirFittedScale) {
    Canvas page;
    Canvas::SetUserScale(2);
    EXPECT_FLOAT_EQ(page.ScaleFor({1280, 1024}), 1.28f);
}

TEST_F(CanvasUserScaleTest, OutOfRangeScalesAreClamped) {
    Canvas dialogs;
    dialogs.followsUserScale = true;
    Canvas::SetUserScale(0.2f);
    EXPECT_FLOAT_EQ(Canvas::userScale(), 1);
    Canvas::SetUserScale(9);
    EXPECT_FLOAT_EQ(Canvas::userScale(), 2);
    // NaN fails ordinary comparisons, so a plain clamp could let it through; it must end as 1.
    Canvas::SetUserScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Canvas::userScale(), 1);
}

}  // namespace
