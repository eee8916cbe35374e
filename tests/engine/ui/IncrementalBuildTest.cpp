/*
 * Checks that rebuilding just the changed parts of the UI gives the same draw list as building
 * everything. The fixture builds a page once, a table entry changes it, and the next build's mesh
 * count is compared with the expected one. The resulting list is then compared, vertex by vertex,
 * with one built after forced size changes. A last test covers hit-testing and drawing after a
 * widget is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A small page: two containers with children, a button, and a clipped list.
class IncrementalBuildTest : public UiFixture {
public:
    using UiFixture::Press;
    using UiFixture::scene;

    // The closing build matters: it gives the next build something to reuse, so that build's count
    // reflects the change alone. Four graphics hang on `left` (its own image, the label, the icon
    // and the stretched panel), which is where the table's count of 4 comes from.
    IncrementalBuildTest() {
        left = Rect(nullptr, {0.5f, 0.5f}, {-100, 0}, {180, 300}, "left");
        left->AddComponent<Image>()->SetColor(Color(0.2f, 0.2f, 0.3f, 1));
        label = Rect(left, {0.5f, 1}, {0, -20}, {160, 30}, "label")->AddComponent<Text>();
        label->SetText("Score 10");
        icon = Rect(left, {0.5f, 0.5f}, {0, 0}, {40, 40}, "icon")->AddComponent<Image>();
        icon->SetColor(kIconColour);
        stretched = FullScreen("inner");
        stretched->transform().SetParent(&left->transform(), false);
        stretched->GetComponent<RectTransform>()->Stretch({10, 10}, {10, 10});
        auto* veil = stretched->AddComponent<Image>();
        veil->SetColor(Color(1, 1, 1, 0.1f));
        // The veil comes after the icon and covers it, so it would take the icon's hits if it were
        // a raycast target.
        veil->raycastTarget = false;
        right = Rect(nullptr, {0.5f, 0.5f}, {100, 0}, {180, 300}, "right");
        // The mask clips to x 250..430 and y 250..550. The image inside starts at 290..390 by
        // 250..350, fully within it.
        right->AddComponent<RectMask2D>();
        rightImage = Rect(right, {0.5f, 0.5f}, {0, 100}, {100, 100}, "shown")->AddComponent<Image>();
        button = Rect(nullptr, {0.5f, 0}, {0, 60}, {200, 50}, "button")->AddComponent<Image>();
        button->gameObject().AddComponent<Button>();
        ui.SetScreenSize({480, 800});
        ui.Build();
    }

    // The draw list a build from nothing gives: a new window size lays out and builds it all.
    DrawList2D FromScratch() {
        // Going to another size and back makes both builds start over, and the list ends at the
        // original size, so it can be compared with the incremental one. It is returned by value
        // because later builds change the UI's own list.
        ui.SetScreenSize({960, 1600});
        ui.Build();
        ui.SetScreenSize({480, 800});
        ui.Build();
        return ui.drawList();
    }

    // No other graphic on the page has this colour, so finding it in a vertex means that the icon
    // was drawn.
    static constexpr Color kIconColour{0.9f, 0.1f, 0.7f, 1};
    GameObject* left;
    Text* label;
    Image* icon;
    GameObject* stretched;
    GameObject* right;
    Image* rightImage;
    Image* button;
};

// The sizes are asserted, not just expected, because the loops index both lists with the same
// counters. A failed assertion leaves this function but not the calling test.
void ExpectSameList(const DrawList2D& a, const DrawList2D& b) {
    ASSERT_EQ(a.batches.size(), b.batches.size());
    for (std::size_t i = 0; i < a.batches.size(); ++i) {
        const DrawBatch2D& x = a.batches[i];
        const DrawBatch2D& y = b.batches[i];
        EXPECT_EQ(x.image, y.image) << "batch " << i;
        EXPECT_EQ(x.hasClip, y.hasClip) << "batch " << i;
        EXPECT_EQ(x.clip, y.clip) << "batch " << i;
        ASSERT_EQ(x.vertices.size(), y.vertices.size()) << "batch " << i;
        for (std::size_t v = 0; v < x.vertices.size(); ++v) {
            EXPECT_EQ(x.vertices[v].position, y.vertices[v].position) << i << "/" << v;
            EXPECT_EQ(x.vertices[v].uv, y.vertices[v].uv) << i << "/" << v;
            EXPECT_EQ(x.vertices[v].color, y.vertices[v].color) << i << "/" << v;
        }
    }
}

// One edit to the page. `apply` gets the fixture itself, which is why the fixture makes `scene`
// and `Press` public. `name` also becomes part of the test's name, so it must be unique and made
// of letters and digits.
struct Change {
    const char* name;
    std::function<void(IncrementalBuildTest&)> apply;
    int meshesBuilt;  // graphics built again in the next frame; -1: not counted
    // Lets GoogleTest print a case by its name instead of its raw bytes.
    friend void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }
};

class ChangeTest : public IncrementalBuildTest, public ::testing::WithParamInterface<Change> {};

}  // namespace

TEST_P(ChangeTest, OnlyWhatChangedIsBuiltAndTheListMatchesAFreshBuild) {
    const Change& c = GetParam();
    c.apply(*this);
    ui.Build();
    // The count has to be read before FromScratch, whose own builds would replace it.
    if (c.meshesBuilt >= 0) {
        EXPECT_EQ(ui.meshesBuiltLastFrame(), c.meshesBuilt);
    }
    // A copy is needed: FromScratch rebuilds the list in place, and a reference would end up
    // compared with the new contents.
    const DrawList2D incremental = ui.drawList();
    ExpectSameList(incremental, FromScratch());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeTest,
    ::testing::Values(
        Change{"Nothing", [](IncrementalBuildTest&) {}, 0},
        Change{"LabelText", [](IncrementalBuildTest& t) { t.label->SetText("Score 11"); }, 1},
        Change{"ImageColour",
               [](IncrementalBuildTest& t) { t.icon->SetColor(Color(1, 0, 0, 1)); }, 1},
        Change{"ImageFieldWithoutSetter",
               [](IncrementalBuildTest& t) {
                   t.icon->SetFillAmount(0.5f);
                   // `type` is a plain field, so nothing announces this write; the build has to
                   // notice the difference itself.
                   t.icon->type = Image::Type::Filled;
               },
               1},
        // The container, its label, icon and stretched panel follow.
        Change{"ParentMovedThroughItsTransform",
               [](IncrementalBuildTest& t) {
                   // This moves the container through its general transform and not through
                   // RectTransform's own setters; the layout must pick that up as well.
                   t.left->transform().SetLocalPosition({-90, 10, 0});
               },
               4},
        Change{"ParentResizedStretchedChildFollows",
               [](IncrementalBuildTest& t) {
                   // The container grows by 20 each way, and the stretched panel, inset by 10 on
                   // each side, grows with it to 180 × 300. The centred icon keeps its place but
                   // is counted among the four too.
                   t.left->GetComponent<RectTransform>()->SetSizeDelta({200, 320});
               },
               4},
        Change{"ParentScaled",
               [](IncrementalBuildTest& t) {
                   t.left->transform().SetLocalScale({0.5f, 0.5f, 1});
               },
               4},
        Change{"ChildHidden", [](IncrementalBuildTest& t) { t.icon->gameObject().SetActive(false); },
               -1},
        Change{"GraphicDisabled", [](IncrementalBuildTest& t) { t.icon->SetEnabled(false); }, -1},
        Change{"MovedUnderAClippingParent",
               [](IncrementalBuildTest& t) {
                   // The icon's vertices are not the whole change here: it must also move into a
                   // batch that carries the clip of `right`.
                   t.icon->transform().SetParent(&t.right->transform(), false);
               },
               -1},
        Change{"DrawOrderChanged",
               [](IncrementalBuildTest& t) { t.left->transform().SetAsLastSibling(); }, -1},
        Change{"ComponentAdded",
               [](IncrementalBuildTest& t) {
                   t.right->AddComponent<Image>()->SetColor(Color(0, 1, 0, 0.5f));
               },
               -1},
        Change{"ScrolledOutOfTheClip",
               [](IncrementalBuildTest& t) {
                   // From 100 to 400 above the centre puts the image at y -50..50, outside the
                   // clip that starts at 250. Its mesh still counts as built once.
                   t.rightImage->rectTransform().SetAnchoredPosition({0, 400});
               },
               1},
        Change{"Destroyed",
               [](IncrementalBuildTest& t) {
                   t.scene.Destroy(t.left);
                   // The destruction takes effect during a step, which also builds a list of its
                   // own, so a count from the build after it would not describe this change.
                   t.scene.Step(0.02);
               },
               -1},
        Change{"PressedButtonTint",
               [](IncrementalBuildTest& t) {
                   const UiRect r = t.button->rectTransform().worldRect();
                   // The tint changes as a result of the press, not through a call on the image,
                   // and must still cause one rebuild.
                   t.Press(r.center());
               },
               1}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(IncrementalBuildTest, ADestroyedWidgetIsNeitherDrawnNorHit) {
    // Taken before the destroy, because `icon` points at nothing valid once the step has removed
    // its object.
    const Vector2 onIcon = icon->rectTransform().worldRect().center();
    // Shows that the icon is on top to begin with; without this the later hit on the container
    // would prove nothing.
    ASSERT_EQ(ui.Raycast(onIcon), icon);
    scene.Destroy(&icon->gameObject());
    scene.Step(0.02);
    // Hit-testing between the destroy and the next layout skips what is gone.
    EXPECT_EQ(ui.Raycast(onIcon), left->GetComponent<Image>());
    ui.Build();
    for (const DrawBatch2D& b : ui.drawList().batches) {
        for (const Vertex2D& v : b.vertices)
            EXPECT_NE(v.color, kIconColour) << "icon still drawn";
    }
}
