// Its own program: it replaces the global new and delete to count allocations.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/ui/UiFixture.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include "support/CountingAllocator.h"

using namespace engine;

namespace {

// Labels on buttons, a clipped list and a filled bar.
class SteadyFrameTest : public UiFixture {
protected:
    SteadyFrameTest() {
        for (int i = 0; i < 6; ++i) {
            // The y offsets run from -40 for i = 0 to -290 for i = 5. A step of 50 with buttons 40
            // high leaves a gap of 10, so no two overlap.
            GameObject* b = Rect(nullptr, {0.5f, 1}, {0, -40.0f - 50 * i}, {200, 40}, "button");
            b->AddComponent<Image>()->SetColor(Color(0.2f, 0.4f, 0.9f, 1));
            b->AddComponent<Button>();
            GameObject* l = Rect(b, {0.5f, 0.5f}, {0, 0}, {180, 30}, "label");
            l->AddComponent<Text>()->SetText("Play " + std::to_string(i));
        }
        GameObject* list = Rect(nullptr, {0.5f, 0}, {0, 150}, {300, 200}, "list");
        list->AddComponent<RectMask2D>();
        // The eighth row sits at -210 in a list only 200 high, so the rows reach past its edge and
        // the mask has something to clip.
        for (int i = 0; i < 8; ++i)
            Rect(list, {0.5f, 1}, {0, -30.0f * i}, {280, 28}, "row")->AddComponent<Image>();
        auto* bar = Rect(nullptr, {0.5f, 0}, {0, 30}, {300, 20}, "bar")->AddComponent<Image>();
        bar->type = Image::Type::Filled;
        bar->fillMethod = Image::FillMethod::Horizontal;
        bar->SetFillAmount(0.4f);
        ui.SetScreenSize({720, 1200});
    }
};

}  // namespace

TEST_F(SteadyFrameTest, AFrameWithNothingChangedAllocatesNothing) {
    auto& world = scene.Service<RenderWorld>();
    NullDevice device;
    for (int i = 0; i < 3; ++i) {  // storage settles over the first frames
        ui.EndOfFrame();
        world.Render(device, 480, 800);
    }
    // Zeroed only after the warm-up frames, so what they allocate is not held against the steady
    // ones.
    allocations = 0;
    countAllocations = true;
    for (int i = 0; i < 10; ++i) {
        MoveTo({360.0f + i, 100});  // a mouse passing over lays out again too
        ui.EndOfFrame();
        world.Render(device, 480, 800);
    }
    // Counting stops before the expectations, whose own allocations would otherwise be added to
    // the total.
    countAllocations = false;
    EXPECT_EQ(allocations.load(), 0);
    // Guards against an empty pass: a world that drew nothing could also allocate nothing.
    EXPECT_GT(world.stats().drawCalls, 0);
}
