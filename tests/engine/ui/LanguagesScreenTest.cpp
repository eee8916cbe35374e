/*
 * Builds the languages example screen, steps the scene one 1/60 s frame and inspects the result:
 * laid-out glyphs, the UiSystem draw list, a software-rasterized picture and the button's state.
 * The fixture steps in its constructor, so a test body starts with a finished layout and draw
 * list. A test that changes a component afterwards must build or step again before it reads the
 * draw list, as the mesh effect test does. Rows are addressed by index, so the checks depend on
 * the order in which the screen fills its languages array.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiLanguagesScreen.h"
#include "engine/ui/Font.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/SoftwareRasterizer.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

class LanguagesScreenTest : public ::testing::Test {
protected:
    LanguagesScreenTest() : ui(scene.Service<UiSystem>()) {
        scene.MakeCurrent();
        examples::BuildLanguagesScreen(scene, screen);
        scene.Step(1.0 / 60);
    }
    // Glyph quads (atlas triangles, not the white patch) whose centre lies in the rect.
    int GlyphTrianglesIn(const UiRect& r) const {
        int n = 0;
        for (const auto& batch : ui.drawList().batches) {
            // Batches are told apart by the address of their image, so only those drawn from this
            // UI's own atlas are counted.
            if (batch.image != &ui.atlas().image())
                continue;
            // Dividing the texel position by the atlas size turns it into a UV. The test below
            // compares floats exactly, so the vertices must carry the very same value.
            const Vector2 white = ui.atlas().whiteTexel() /
                                  Vector2(ui.atlas().image().width, ui.atlas().image().height);
            for (std::size_t i = 0; i + 2 < batch.vertices.size(); i += 3) {
                const auto* v = &batch.vertices[i];
                // Two corners on the white texel are enough to mark a solid triangle, because the
                // corners of a glyph triangle have different UVs.
                if (v[0].uv == white && v[1].uv == white)
                    continue;
                const Vector2 c = (v[0].position + v[1].position + v[2].position) / 3.0f;
                // The bool adds 0 or 1 per triangle, so a glyph quad adds 2 when both of its
                // triangle centres are inside.
                n += r.Contains(c);
            }
        }
        return n;
    }
    // Must stay above ui: members initialise in declaration order, and ui is a reference obtained
    // from this scene.
    Scene scene;
    UiSystem& ui;
    examples::LanguagesScreen screen;
};

TEST_F(LanguagesScreenTest, EveryLanguageLineDrewItsGlyphs) {
    for (int i = 0; i < 11; ++i) {
        Text* t = screen.languages[i];
        const auto& layout = t->layout();
        EXPECT_TRUE(layout.complete);
        // One glyph at least per character, none of them the missing-glyph box.
        std::size_t letters = 0;
        for (char32_t c : layout.text)
            letters += c != U' ';
        EXPECT_EQ(layout.glyphs.size(), letters) << examples::kLanguageNames[i];
        for (const auto& g : layout.glyphs)
            EXPECT_NE(g.glyph, 0u) << examples::kLanguageNames[i];
        // A quad is two triangles, so the seven letters of "English" must give 14. A lower count
        // means glyphs were dropped or landed outside their row.
        EXPECT_EQ(GlyphTrianglesIn(t->rectTransform().worldRect()), 2 * static_cast<int>(letters))
            << examples::kLanguageNames[i];
    }
}

TEST_F(LanguagesScreenTest, TheArabicLineStartsAtItsRightEnd) {
    const auto& layout = screen.languages[6]->layout();
    ASSERT_FALSE(layout.glyphs.empty());
    // Glyphs may be stored in another order than the text, so the first character is found by its
    // smallest charIndex rather than taken from the front.
    const auto first =
        std::min_element(layout.glyphs.begin(), layout.glyphs.end(),
                         [](const auto& a, const auto& b) { return a.charIndex < b.charIndex; });
    for (const auto& g : layout.glyphs)
        EXPECT_LE(g.max.x, first->max.x);
    EXPECT_EQ(first->charIndex, 0);
}

TEST_F(LanguagesScreenTest, CjkLinesUseTheCjkFont) {
    for (int i : {7, 8, 9}) {
        for (const auto& g : screen.languages[i]->layout().glyphs) {
            EXPECT_EQ(g.font->family(), "WenQuanYi Micro Hei");
        }
    }
}

TEST_F(LanguagesScreenTest, TheRasterizedFrameShowsTextInEveryLine) {
    PixelImage frame;
    frame.width = 480;
    frame.height = 800;
    // Starting from zero means that a pixel counted as bright below was written by Draw.
    frame.rgba.assign(480 * 800 * 4, 0);
    SoftwareRasterizer::Draw(ui.drawList(), frame);
    for (int i = 0; i < 11; ++i) {
        const UiRect r = screen.languages[i]->rectTransform().worldRect();
        int bright = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                // Reads the red byte of an RGBA pixel: for x = 10, y = 2 the offset is (2 * 480 +
                // 10) * 4 = 3880. The index is not clamped, so the rows must lie inside the frame.
                bright += frame.rgba[(static_cast<std::size_t>(y) * 480 + x) * 4] > 200;
            }
        }
        EXPECT_GT(bright, 20) << examples::kLanguageNames[i];
    }
}

TEST_F(LanguagesScreenTest, ButtonClicksAndLabelChanges) {
    const Vector2 c =
        screen.button->gameObject().GetComponent<RectTransform>()->worldRect().center();
    // No Step follows before the checks, so injecting the events has to run the click handler by
    // itself.
    ui.InjectPointer({0, c, PointerInput::Phase::down});
    ui.InjectPointer({0, c, PointerInput::Phase::up});
    EXPECT_EQ(screen.clicks, 1);
    EXPECT_EQ(screen.buttonLabel->text(), "Pressed 1");
}

TEST_F(LanguagesScreenTest, MarkupColoursTheVertices) {
    Text* t = screen.markup;
    const Color orange(1, 165 / 255.0f, 0), green(0, 128 / 255.0f, 0), lime(0, 1, 0);
    int counts[3] = {0, 0, 0};
    for (const auto& batch : ui.drawList().batches) {
        for (const auto& v : batch.vertices) {
            if (!t->rectTransform().worldRect().Contains(v.position))
                continue;
            // Exact equality holds because the expected colours are written as n / 255.0f, giving
            // the same floats as the parsed markup.
            counts[0] += v.color == orange;
            counts[1] += v.color == green;
            counts[2] += v.color == lime;
        }
    }
    // Vertices are not shared between triangles: each glyph has 2 * 3 = 6, so four digits give 24.
    EXPECT_EQ(counts[0], 4 * 6);   // "5000"
    EXPECT_EQ(counts[1], 10 * 6);  // "OutspaceSL"
    EXPECT_EQ(counts[2], 8 * 6);   // "Let'sGO!"
}

// Repaints every vertex of its graphic, as a text colour gradient does.
class Paint : public MeshEffect {
public:
    void ModifyMesh(std::vector<Vertex2D>& vertices) override {
        for (auto& v : vertices)
            v.color = Color(1, 0, 1, 1);
    }
};

TEST_F(LanguagesScreenTest, MeshEffectsRecolourTheirTextOnly) {
    screen.languages[0]->gameObject().AddComponent<Paint>();
    // Rebuilds the draw list so that the newly added effect runs; the list from the constructor's
    // frame predates it.
    ui.Build();
    int painted = 0;
    for (const auto& batch : ui.drawList().batches) {
        for (const auto& v : batch.vertices)
            painted += v.color == Color(1, 0, 1, 1);
    }
    // Counted over the whole draw list, so an effect that leaked into another graphic would push
    // the total above 42.
    EXPECT_EQ(painted, 7 * 6);  // "English"
}

TEST_F(LanguagesScreenTest, AWarmFrameReusesTheGlyphCache) {
    // The constructor's frame has already placed the screen's glyphs, so an identical second frame
    // must neither add one nor change the image version.
    const auto version = ui.atlas().image().version;
    const auto glyphs = ui.atlas().glyphCount();
    scene.Step(1.0 / 60);
    EXPECT_EQ(ui.atlas().image().version, version);
    EXPECT_EQ(ui.atlas().glyphCount(), glyphs);
}

}  // namespace
