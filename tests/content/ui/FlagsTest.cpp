/*
 * Checks the drawn language flags in two ways: as finished textures, for size, opacity and being
 * distinct, and point by point through ColorAt. Points are given on a field 3 wide and 2 high, not
 * in pixels, so the expected colours do not depend on a texture size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/ui/Flags.h"
#include "game/ui/languages/AllLanguages.h"

namespace {

using content::Flags;

// Turns values of 0 to 255 into the 0 to 1 range used here for Color: 200 becomes about 0.784.
engine::Color Rgb(int r, int g, int b) {
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f);
}

// The tolerance of 0.01 is about two and a half steps of 255, enough to absorb rounding. Alpha is
// left out.
bool Same(const engine::Color& a, const engine::Color& b) {
    return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f &&
           std::fabs(a.b - b.b) < 0.01f;
}

const engine::Color kWhite = Rgb(255, 255, 255), kBlack = Rgb(0, 0, 0);

TEST(Flags, EachLanguageHasAnOpaqueFlagAndOtherCodesNone) {
    const auto flags = Flags::DrawAll();
    ASSERT_EQ(flags.size(), 11u);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        ASSERT_TRUE(flags[i]) << game::AllLanguages::listLangShort[i];
        EXPECT_EQ(flags[i].texture->width, 96);
        EXPECT_EQ(flags[i].texture->height, 64);
        // Fatal, so a flag with clear pixels stops at the first of them instead of reporting up to
        // 6144 one by one.
        for (std::size_t p = 3; p < flags[i].texture->rgba.size(); p += 4)
            ASSERT_EQ(flags[i].texture->rgba[p], 255) << game::AllLanguages::listLangShort[i];
    }
    // Codes must match exactly: lower-case "en" gives no flag, and the Saudi flag goes by SA, so
    // AR gives none. A width of 0 gives none either.
    for (const char* code : {"XX", "", "en", "AR"})
        EXPECT_FALSE(Flags::Draw(code)) << code;
    EXPECT_FALSE(Flags::Draw("EN", 0, 32));
}

TEST(Flags, NoTwoFlagsLookTheSameAtFortyEightPixels) {
    const auto flags = Flags::DrawAll(48, 32);
    for (std::size_t a = 0; a < flags.size(); ++a) {
        // Starting at a + 1 skips a flag's comparison with itself and takes each of the 55 pairs
        // once. One differing byte is enough to pass.
        for (std::size_t b = a + 1; b < flags.size(); ++b)
            EXPECT_NE(flags[a].texture->rgba, flags[b].texture->rgba) << a << " " << b;
    }
}

// Points of each flag (x 0..3 from the hoist, y 0..2 from the top) and the colour there.
TEST(Flags, ColoursSitWhereEachFlagHasThem) {
    // The French stripes are thirds of the width, so 0.5, 1.5 and 2.5 hit their middles. The
    // Korean bar points mirror each other about the centre: 0.843 and 2.157 lie 0.657 either side
    // of 1.5, and 0.562 and 1.438 lie 0.438 either side of 1.
    const struct {
        const char* code;
        float x, y;
        engine::Color colour;
        const char* what;
    } cases[] = {
        {"EN", 1.5f, 1.0f, Rgb(200, 16, 46), "red cross at the centre"},
        {"EN", 0.2f, 0.55f, Rgb(1, 33, 105), "blue field of the upper hoist"},
        {"EN", 0.6f, 0.44f, Rgb(200, 16, 46), "red just below the diagonal in the upper hoist"},
        {"EN", 0.6f, 0.36f, kWhite, "broad white above it"},
        {"EN", 2.4f, 0.44f, kWhite, "broad white below the diagonal in the upper fly"},
        {"RU", 1.5f, 0.3f, kWhite, "white top"},
        {"RU", 1.5f, 1.0f, Rgb(0, 57, 166), "blue middle"},
        {"RU", 1.5f, 1.7f, Rgb(213, 43, 30), "red bottom"},
        {"FR", 0.5f, 1.0f, Rgb(0, 35, 149), "blue hoist"},
        {"FR", 1.5f, 1.0f, kWhite, "white middle"},
        {"FR", 2.5f, 1.0f, Rgb(237, 41, 57), "red fly"},
        {"DE", 1.5f, 0.3f, kBlack, "black top"},
        {"DE", 1.5f, 1.0f, Rgb(221, 0, 0), "red middle"},
        {"DE", 1.5f, 1.7f, Rgb(255, 206, 0), "gold bottom"},
        {"ES", 2.5f, 0.25f, Rgb(170, 21, 27), "red top band"},
        {"ES", 2.5f, 1.0f, Rgb(241, 191, 0), "wide gold band"},
        {"PT", 0.5f, 1.0f, Rgb(0, 102, 0), "green hoist"},
        {"PT", 2.5f, 1.0f, Rgb(255, 0, 0), "red fly"},
        {"PT", 1.65f, 1.0f, Rgb(255, 204, 0), "rim of the sphere"},
        {"SA", 0.2f, 0.2f, Rgb(0, 108, 53), "green field"},
        {"SA", 1.4f, 1.42f, kWhite, "blade of the sword"},
        {"SA", 2.36f, 1.42f, kWhite, "hilt towards the fly"},
        {"SA", 0.4f, 1.42f, Rgb(0, 108, 53), "past the point towards the hoist"},
        {"JP", 1.5f, 1.0f, Rgb(188, 0, 45), "red disc"},
        {"JP", 0.2f, 0.2f, kWhite, "white field"},
        {"KR", 1.5f, 0.6f, Rgb(205, 46, 58), "red upper half of the circle"},
        {"KR", 1.5f, 1.4f, Rgb(0, 71, 160), "blue lower half"},
        {"KR", 0.843f, 0.562f, kBlack, "heaven's unbroken bar, upper hoist"},
        {"KR", 2.157f, 1.438f, kWhite, "earth's broken bar, lower fly"},
        {"KR", 2.157f, 0.562f, kWhite, "water's broken inner bar, upper fly"},
        {"KR", 0.843f, 1.438f, kBlack, "fire's unbroken inner bar, lower hoist"},
        {"KR", 0.2f, 1.0f, kWhite, "white field"},
        {"CN", 0.5f, 0.5f, Rgb(255, 222, 0), "the great star"},
        {"CN", 2.5f, 1.5f, Rgb(238, 28, 37), "red field"},
        {"VN", 1.5f, 1.0f, Rgb(255, 255, 0), "the star"},
        {"VN", 0.2f, 0.2f, Rgb(218, 37, 29), "red field"},
    };
    for (const auto& c : cases) {
        const engine::Color got = Flags::ColorAt(c.code, c.x, c.y);
        EXPECT_TRUE(Same(got, c.colour)) << c.code << " " << c.what << ": " << got.r * 255 << " "
                                         << got.g * 255 << " " << got.b * 255;
    }
}

TEST(Flags, TheSaudiCreedShowsAsWhiteStrokesAcrossTheMiddle) {
    int white = 0, samples = 0;
    // Steps of 0.01 over an area of 2.0 by 0.6 give roughly 200 times 60, or 12000 samples, so the
    // white ones must number between about 600 and 6000. The area ends above the sword, whose
    // blade is tested at 1.42.
    for (float y = 0.5f; y < 1.1f; y += 0.01f) {
        for (float x = 0.5f; x < 2.5f; x += 0.01f) {
            ++samples;
            white += Same(Flags::ColorAt("SA", x, y), kWhite);
        }
    }
    // Strokes, not a filled band.
    EXPECT_GT(white, samples / 20);
    EXPECT_LT(white, samples / 2);
}

}  // namespace
