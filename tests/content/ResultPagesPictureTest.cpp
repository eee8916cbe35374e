/*
 * Draws the pages that follow a run offscreen, in three languages, and judges each picture by
 * counting the pixels in a window that are not of its ground colour. Each pass ends a run with a
 * new best and one mystery box in stock, so it goes through the high score page, the box and the
 * leaderboard, then home and to the leaderboard again from the menu. The order matters: each page
 * is reached by leaving the one before, and a pass must end on the menu for the next to begin.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/OffscreenGL.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/online/PageAchievement.h"
#include "game/online/ResultLinks.h"
#include "game/progression/PageOpenMysteryBox.h"
#include "support/MainScene.h"

namespace {

using engine::GameObject;
using game::Modules;

// One size for the GL target, the UI screen and the pixel index. They have to agree, because UI
// rectangles are used directly as positions in the picture.
constexpr int kW = 480, kH = 800;

// A little face of its own colour for each rival's picture.
engine::Sprite Face(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto image = std::make_shared<engine::PixelImage>();
    image->width = image->height = 16;
    image->rgba.resize(16 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Eyes at x = 5 and x = 10 on row 5, a mouth from x = 5 to 10 on row 11; both stay
            // dark whatever the face colour.
            const bool eye = y == 5 && (x == 5 || x == 10);
            const bool mouth = y == 11 && x > 4 && x < 11;
            std::uint8_t* p = &image->rgba[(y * 16 + x) * 4];
            p[0] = eye || mouth ? 20 : r;
            p[1] = eye || mouth ? 20 : g;
            p[2] = eye || mouth ? 20 : b;
            p[3] = 255;
        }
    }
    image->version = 1;
    return engine::Sprite::Whole(image);
}

// The program's scene drawn offscreen. With VARNOLT_PAGE_SHOTS set to a folder, every picture
// checked is also written there (how the pages are looked at in each language).
class ResultPagesPictureTest : public MainScene {
protected:
    void SetUp() override {
        MainScene::SetUp();
        // The scene's own score client gives way to the test's seams.
        game::ResultLinks::Get() = {};
        // A fatal failure here keeps the test body from running, so nothing is drawn without a
        // context.
        ASSERT_TRUE(gl.ok()) << "no offscreen OpenGL";
        scene.Service<engine::UiSystem>().SetScreenSize(engine::Vector2(kW, kH));
    }
    // These values are static and would outlast the test, so the language, the rivals and the box
    // stock are put back for whatever runs next.
    void TearDown() override {
        game::ResultLinks::Get() = {};
        Modules::fbNameEnemy.clear();
        Modules::fbHighScore.clear();
        Modules::fbAvatarEnemy.clear();
        Modules::indexLanguage = 0;
        Modules::totalMysteryBox = 0;
        MainScene::TearDown();
    }
    // Draws the scene as the last frame left it, without stepping it; the name is used only for
    // the written file.
    std::vector<std::uint8_t> Draw(const std::string& shot) {
        scene.Service<engine::RenderWorld>().Render(*gl.device, kW, kH);
        std::vector<std::uint8_t> rgba = gl.Read();
        if (const char* folder = std::getenv("VARNOLT_PAGE_SHOTS"))
            engine::Screenshot::SavePng(std::filesystem::path(folder) / (shot + ".png"), kW, kH,
                                        rgba);
        return rgba;
    }
    // Pixels inside a window rectangle (UI pixels, top-left) not of the colour given.
    static int Differing(const std::vector<std::uint8_t>& rgba, const engine::UiRect& r,
                         const engine::Color& ground) {
        int count = 0;
        // The rectangle has to lie inside the picture, since the index is not clipped. Fractions
        // are cut off at both ends.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                // Four bytes a pixel, rows from the top: pixel (10, 2) starts at (2 * 480 + 10) *
                // 4 = 3880.
                const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kW + x) * 4];
                // The largest of the three channel differences decides, and alpha is ignored. The
                // limit of 0.08 is about 20 of 255 levels, which lets small rounding of the ground
                // colour pass.
                const float d = std::max({std::abs(p[0] / 255.0f - ground.r),
                                          std::abs(p[1] / 255.0f - ground.g),
                                          std::abs(p[2] / 255.0f - ground.b)});
                count += d > 0.08f;
            }
        }
        return count;
    }
    // The named child must exist and have a rectangle; neither is checked here.
    engine::UiRect RectOf(const engine::Ref<GameObject>& container, const char* name) {
        GameObject* o = Modules::GetChildObject(container.get(), name);
        return o->GetComponent<engine::RectTransform>()->worldRect();
    }
    // The three lists go together by index, one entry in each for every rival. Pictures are
    // answered at once, inside the call, so no test has to wait for a download.
    void SeedRivals() {
        Modules::fbNameEnemy = {"Ann", "Null", "Kenji"};
        Modules::fbHighScore = {5200, 3100, 1800};
        Modules::fbAvatarEnemy = {"http://pics/1.png", "http://pics/2.png", "http://pics/3.png"};
        game::ResultLinks::Get().loadPicture = [](const std::string& address,
                                                  std::function<void(engine::Sprite)> answer) {
            // The fifth character from the end is the digit before the extension: in "2.png" that
            // is index 5 - 5 = 0, the 2.
            const char n = address[address.size() - 5];
            answer(n == '1' ? Face(240, 170, 120) : n == '2' ? Face(120, 200, 240)
                                                            : Face(200, 240, 140));
        };
    }

    OffscreenGL gl{kW, kH};
};

// Ground of the hero's window on both the high score page and the leaderboard.
const engine::Color kBand{0.14f, 0.2f, 0.42f, 1};

TEST_F(ResultPagesPictureTest, EachPageShowsItsModelsInFrontOfItsPanelsInsideItsWindow) {
    struct Language {
        int index;
        const char* code;
    };
    for (const Language language : {Language{0, "en"}, Language{6, "ar"}, Language{7, "ja"}}) {
        SCOPED_TRACE(language.code);
        Modules::indexLanguage = language.index;
        SeedRivals();
        Modules::totalMysteryBox = 1;
        Modules::statusGame = game::StatusGame::over;
        // Set relative to the stored total, so it is a new best in every pass, even after earlier
        // passes have raised that total.
        Modules::scorePlayer = Modules::totalScore + 1000;
        Modules::coinPlayer = 57;
        Modules::HandleGameOver();
        CloseAdvert();
        Frames(90);
        const std::string lang = language.code;
        std::vector<std::uint8_t> picture = Draw("highscore-" + lang);
        const engine::UiRect heroWindow = RectOf(page->containHighScore, "HeroWindow");
        // An empty window, or a model hidden behind its panel, would leave almost nothing but the
        // band's colour.
        EXPECT_GT(Differing(picture, heroWindow, kBand), 3000) << "the running hero is drawn";

        GameObject* best = Modules::GetChildObject(page->containHighScore.get(), "MainCamera");
        // The method is called by its name as text, so the compiler will not notice if it is
        // renamed.
        best->SendMessage("TapToContinue");
        Frames(2);
        ASSERT_TRUE(page->containOpenBox->activeInHierarchy());
        picture = Draw("box-closed-" + lang);
        const engine::UiRect stage = RectOf(page->containOpenBox, "StageWindow");
        const engine::Color boxGround{0.16f, 0.08f, 0.28f, 1};
        EXPECT_GT(Differing(picture, stage, boxGround), 3000) << "the box and its aura";
        auto* box = Modules::GetChildObject(page->containOpenBox.get(), "MainCamera")
                        ->GetComponent<game::PageOpenMysteryBox>();
        // The first tap opens the box and the second, 70 frames later, leaves for the leaderboard.
        box->TapScene();
        Frames(50);
        Draw("box-open-" + lang);
        EXPECT_TRUE(box->itemBonus);
        Frames(20);
        box->TapScene();
        Frames(40);
        ASSERT_TRUE(page->containAchievement->activeInHierarchy());
        picture = Draw("board-run-" + lang);
        const engine::UiRect boardWindow = RectOf(page->containAchievement, "HeroWindow");
        EXPECT_GT(Differing(picture, boardWindow, kBand), 1500) << "the stunned hero";
        // Just above the window the page's own ground shows: the hero is cut at its edge.
        engine::UiRect above = boardWindow;
        // With the window's top at 300 this strip covers rows 292 to 297, leaving two rows free so
        // that a soft edge does not count.
        above.y -= 8;
        above.height = 6;
        EXPECT_EQ(Differing(picture, above, engine::Color(0.07f, 0.09f, 0.22f, 1)), 0);

        auto* board = Modules::GetChildObject(page->containAchievement.get(), "MainCamera")
                          ->GetComponent<game::PageAchievement>();
        board->ButtonGoHomeClick();
        Frames(2);
        page->ButtonRankingClick();
        Frames(60);
        // Nothing is checked on this picture; it is drawn for the folder of page shots.
        Draw("board-menu-" + lang);
        // Back to the menu, where the next language's pass starts.
        board->ButtonGoHomeClick();
        Frames(2);
    }
}

}  // namespace
