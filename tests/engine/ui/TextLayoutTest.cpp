/*
 * Lays out short strings with LayOutText and checks font choice and fallback, text direction,
 * wrapping, alignment, markup colours and atlas caching. Lay supplies the settings at a fixed 24
 * pixels and writes into the fixture's atlas, which its calls within one test share. ByChar then
 * finds a glyph by its source character, so a check need not assume the order in which glyphs are
 * stored. Positions are in pixels, with y growing downwards from the top of the box. The two font
 * families named in the fixture must be installed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // The default zero box without wrapping measures text at its natural width. A null font is
    // passed on as it is, which the missing-font test relies on.
    TextLayoutResult Lay(const std::string& text, std::shared_ptr<Font> font, Vector2 box = {0, 0},
                         bool wrap = false, TextAnchor align = TextAnchor::UpperLeft) {
        TextLayoutSettings s;
        s.font = std::move(font);
        s.pixelSize = 24;
        s.box = box;
        s.wrap = wrap;
        s.alignment = align;
        return LayOutText(text, s, atlas);
    }
    // The index counts decoded characters, including spaces and line breaks, not UTF-8 bytes. The
    // returned reference points into r, so the result must be kept in a variable for as long as
    // the glyph is used.
    const PlacedGlyph& ByChar(const TextLayoutResult& r, int charIndex) {
        auto it = std::find_if(r.glyphs.begin(), r.glyphs.end(),
                               [&](const PlacedGlyph& g) { return g.charIndex == charIndex; });
        EXPECT_NE(it, r.glyphs.end()) << "no glyph for character " << charIndex;
        return *it;
    }
    std::shared_ptr<Font> latin = Font::Find("DejaVu Sans");
    std::shared_ptr<Font> cjk = Font::Find("WenQuanYi Micro Hei");
    GlyphAtlas atlas;
};

TEST_F(TextLayoutTest, FontsOfTheGameAreInstalled) {
    ASSERT_TRUE(latin);
    ASSERT_TRUE(cjk);
    // A non-null pointer is not enough here, since Find also returns a font for an unknown name;
    // the family shows whether it is the one asked for.
    EXPECT_EQ(latin->family(), "DejaVu Sans");
    EXPECT_EQ(cjk->family(), "WenQuanYi Micro Hei");
}

TEST_F(TextLayoutTest, AStyleAfterTheFamilyPicksThatFace) {
    const auto bold = Font::Find("DejaVu Sans:Bold");
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->family(), "DejaVu Sans");
    // Both faces report the same family, so the file path is what shows that a different face was
    // picked.
    EXPECT_NE(bold->path(), latin->path());
    EXPECT_NE(bold->path().find("Bold"), std::string::npos) << bold->path();
    // Bold strokes are wider, so the same word runs longer.
    EXPECT_GT(Lay("Wide words", bold).preferredWidth, Lay("Wide words", latin).preferredWidth);
}

TEST_F(TextLayoutTest, ArabicReadsRightToLeftAndJoins) {
    const auto r = Lay("عربى", latin);
    ASSERT_EQ(r.glyphs.size(), 4u);
    // Logical order runs right to left on screen.
    for (int i = 0; i + 1 < 4; ++i) {
        EXPECT_GT(ByChar(r, i).min.x, ByChar(r, i + 1).min.x) << "character " << i;
    }
    // Joined: the first letter takes its initial form, not the one it has standing alone.
    const auto alone = Lay("ع", latin);
    ASSERT_EQ(alone.glyphs.size(), 1u);
    EXPECT_NE(ByChar(r, 0).glyph, alone.glyphs[0].glyph);
}

TEST_F(TextLayoutTest, MixedDirectionsKeepEachRunInItsOwnOrder) {
    // "ab" then Arabic then "cd": the Latin runs stay left to right around the Arabic run.
    const auto r = Lay("ab عربى cd", latin);
    // Character indices here: a and b are 0 and 1, the Arabic letters 3 to 6, and c is 8, with
    // spaces at 2 and 7. Letter 3 is therefore the right end of the Arabic run and letter 6 the
    // left end.
    EXPECT_LT(ByChar(r, 0).min.x, ByChar(r, 1).min.x);
    EXPECT_LT(ByChar(r, 1).min.x, ByChar(r, 6).min.x);  // last Arabic letter, left end of its run
    EXPECT_GT(ByChar(r, 3).min.x, ByChar(r, 6).min.x);
    EXPECT_LT(ByChar(r, 3).max.x, ByChar(r, 8).min.x);
}

TEST_F(TextLayoutTest, CharactersTheFontLacksComeFromTheCjkFont) {
    const auto r = Lay("A中文", latin);
    ASSERT_EQ(r.glyphs.size(), 3u);
    EXPECT_EQ(ByChar(r, 0).font, latin.get());
    EXPECT_EQ(ByChar(r, 1).font, cjk.get());
    EXPECT_EQ(ByChar(r, 2).font, cjk.get());
    // Glyph 0 is the missing-glyph box, so a fallback to the right font that still lacked the
    // character would fail here.
    EXPECT_NE(ByChar(r, 1).glyph, 0u);
    EXPECT_GT(ByChar(r, 1).max.x - ByChar(r, 1).min.x, 10);
}

TEST_F(TextLayoutTest, WrapsAtSpacesInsideTheBox) {
    // The unwrapped width is measured first, so the box below scales with the font instead of
    // relying on a fixed number of pixels.
    const auto one = Lay("alpha beta gamma", latin);
    ASSERT_EQ(one.lineCount, 1);
    const auto r = Lay("alpha beta gamma", latin, {one.preferredWidth * 0.6f, 200}, true);
    EXPECT_EQ(r.lineCount, 2);
    // The preferred width is that of the unwrapped text, so wrapping must not shrink it.
    EXPECT_FLOAT_EQ(r.preferredWidth, one.preferredWidth);
    for (const auto& g : r.glyphs)
        EXPECT_LE(g.max.x, one.preferredWidth * 0.6f + 1);
    // "gamma" starts the second line, at the left edge.
    EXPECT_EQ(ByChar(r, 11).line, 1);
    // "alpha" takes characters 0 to 4 and a space 5, so 6 is the b of "beta", which still fits on
    // the first line.
    EXPECT_EQ(ByChar(r, 6).line, 0);
    EXPECT_LT(ByChar(r, 11).min.x, 4);
}

TEST_F(TextLayoutTest, CjkWrapsBetweenCharactersAndLineBreaksStartNewLines) {
    // There are no spaces to break at. An ideograph is about 24 pixels wide, so 60 pixels hold two
    // (48) but not three (72), and six characters need at least three lines.
    const auto r = Lay("中文中文中文", latin, {60, 200}, true);
    EXPECT_GE(r.lineCount, 3);
    const auto breaks = Lay("one\ntwo\n\nfour", latin);
    EXPECT_EQ(breaks.lineCount, 4);
    EXPECT_EQ(ByChar(breaks, 9).line, 3);
    // The f is three lines below the o but is a taller letter and starts higher within its line,
    // hence 2.5 line heights rather than 3.
    EXPECT_GT(ByChar(breaks, 9).min.y, ByChar(breaks, 0).min.y + 2.5f * breaks.lineHeight);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    const Vector2 box(400, 100);
    const auto left = Lay("Hi", latin, box, true, TextAnchor::UpperLeft);
    const auto right = Lay("Hi", latin, box, true, TextAnchor::LowerRight);
    const auto centre = Lay("Hi", latin, box, true, TextAnchor::MiddleCenter);
    EXPECT_LT(left.glyphs[0].min.x, 5);
    EXPECT_GT(right.glyphs[1].max.x, 390);
    // The midpoint between the outer edges of the two glyphs should be half of the 400-pixel box,
    // give or take 3 pixels for uneven side bearings.
    EXPECT_NEAR((centre.glyphs[0].min.x + centre.glyphs[1].max.x) / 2, 200, 3);
    EXPECT_GT(right.glyphs[0].min.y, 60);
    EXPECT_LT(left.glyphs[0].min.y, 10);
}

TEST_F(TextLayoutTest, MarkupColoursReachTheGlyphs) {
    const auto r = Lay("a<color=green>b</color>", latin);
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_EQ(ByChar(r, 0).colorIndex, -1);
    // An index of -1 means the default colour and has no palette entry, so this must stop the test
    // before the palette is indexed.
    ASSERT_GE(ByChar(r, 1).colorIndex, 0);
    EXPECT_EQ(r.palette[ByChar(r, 1).colorIndex], Color(0, 128 / 255.0f, 0));
}

TEST_F(TextLayoutTest, GlyphsAreCachedInTheAtlasOnce) {
    Lay("Hello", latin);
    const auto count = atlas.glyphCount();
    const auto version = atlas.image().version;
    Lay("Hello", latin);
    EXPECT_EQ(atlas.glyphCount(), count);
    EXPECT_EQ(atlas.image().version, version);
    // The atlas holds real coverage where the glyph was put.
    const auto r = Lay("H", latin);
    const AtlasGlyph& a = r.glyphs[0].atlas;
    int covered = 0;
    for (int y = a.y; y < a.y + a.height; ++y) {
        for (int x = a.x; x < a.x + a.width; ++x) {
            // Coverage is read from the alpha byte, offset 3 of each RGBA texel.
            covered +=
                atlas.image()
                    .rgba[(static_cast<std::size_t>(y) * atlas.image().width + x) * 4 + 3] > 128;
        }
    }
    // Requiring a quarter of the rectangle to be more than half covered rules out a blank or
    // misplaced glyph.
    EXPECT_GT(covered, a.width * a.height / 4);
}

TEST_F(TextLayoutTest, AFullAtlasGrowsAndThenStartsOver) {
    // Starts 64 wide and may grow to 128. Ten characters at about 40 pixels each exceed the
    // roughly three by three that fit at that size.
    GlyphAtlas small(64, 128);
    TextLayoutSettings s;
    s.font = cjk;
    s.pixelSize = 40;
    const auto r = LayOutText("日本語中文한국어漢字", s, small);
    EXPECT_EQ(small.image().width, 128);
    EXPECT_FALSE(r.complete);  // not everything fits at the largest size
    const auto generation = small.generation();
    // Starting a frame after the atlas overflowed empties it and changes the generation, so glyph
    // placements from before this call are no longer valid.
    small.BeginFrame();
    EXPECT_NE(small.generation(), generation);
    EXPECT_EQ(small.glyphCount(), 0u);
}

TEST_F(TextLayoutTest, MissingFontsFallBackWithoutFailing) {
    const auto byName = Font::Find("No Such Family 12345");
    ASSERT_TRUE(byName);
    const auto byFile = Font::Load("/nonexistent/font.ttf");
    ASSERT_TRUE(byFile);
    EXPECT_EQ(byFile->family(), "DejaVu Sans");
    // The substitute has to be usable as well: both letters must be laid out with it.
    EXPECT_EQ(Lay("ok", byFile).glyphs.size(), 2u);
    // No font at all draws nothing rather than failing.
    EXPECT_TRUE(Lay("ok", nullptr).glyphs.empty());
}

}  // namespace
