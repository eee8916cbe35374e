#include <gtest/gtest.h>

#include <algorithm>

#include "OffscreenGL.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

constexpr int kW = 480, kH = 800;
constexpr int kPageLayer = 9;
const Color kSky(0, 0, 1), kWorldBox(1, 0, 0), kPanel(0.5f, 0.5f, 0.5f), kHero(0, 1, 0),
    kTopBar(1, 1, 0);

float Distance(const Color& a, const Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A world with a red box close to its camera; a page canvas of one grey panel; a green "hero"
// box behind the red one on the page's own layer, seen by a camera that waits for the page;
// and a yellow bar on a canvas above the page.
class CanvasCameraPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderSettings::Reset();
        ASSERT_TRUE(gl.ok()) << "no offscreen OpenGL";
        scene.MakeCurrent();
        scene.Service<UiSystem>().SetScreenSize(Vector2(kW, kH));

        auto* world = scene.CreateGameObject("WorldCamera")->AddComponent<Camera>();
        world->clearFlags = CameraClear::SolidColor;
        world->backgroundColor = kSky;
        world->cullingMask = ~(1 << kPageLayer);
        Box("WorldBox", Vector3(0, 0, 4), Vector3(1.5f), kWorldBox, 0);

        page = Canvas("Page", 5);
        Panel(page, "Ground", kPanel)->Stretch();
        window = Panel(page, "HeroWindow", Color(0.5f, 0.5f, 0.5f, 0));
        window->Place(Vector2(0.5f), Vector2(-kW / 4.0f, 0), Vector2(kW / 2.0f, kH));

        GameObject* lens = scene.CreateGameObject("MainCamera", &page->gameObject());
        pageCamera = lens->AddComponent<Camera>();
        pageCamera->clearFlags = CameraClear::DepthOnly;
        pageCamera->cullingMask = 1 << kPageLayer;
        pageCamera->depth = 1;
        follow = lens->AddComponent<CanvasCamera>();
        follow->canvas = page;
        follow->scissorRect = window;
        // Wide enough to cross the scissor's edge; farther away than the world's box.
        Box("Hero", Vector3(0, 0, 8), Vector3(3, 2, 1), kHero, kPageLayer);

        engine::Canvas* top = Canvas("Top", 9);
        Panel(top, "Bar", kTopBar)->Place(Vector2(0.5f, 1), Vector2(0, -50), Vector2(kW, 100));
    }
    void TearDown() override { RenderSettings::Reset(); }

    engine::Canvas* Canvas(const char* name, int order) {
        GameObject* o = scene.CreateGameObject(name);
        o->AddComponent<RectTransform>();
        auto* c = o->AddComponent<engine::Canvas>();
        c->sortingOrder = order;
        return c;
    }
    RectTransform* Panel(engine::Canvas* canvas, const char* name, const Color& color) {
        GameObject* o = scene.CreateGameObject(name, &canvas->gameObject());
        auto* rect = o->AddComponent<RectTransform>();
        rect->Stretch();
        o->AddComponent<Image>()->SetColor(color);
        return rect;
    }
    void Box(const char* name, Vector3 at, Vector3 size, const Color& color, int layer) {
        GameObject* o = scene.CreateGameObject(name);
        o->SetLayer(layer);
        o->transform().SetPosition(at);
        o->AddComponent<MeshRenderer>(std::make_shared<Mesh>(Meshes::Box(size, Color(1, 1, 1))),
                                      Material::Create("Unlit", color));
    }
    Color Pixel(int x, int y) {
        scene.Step(1.0 / 60);
        scene.Service<RenderWorld>().Render(*gl.device, kW, kH);
        const std::vector<std::uint8_t> rgba = gl.Read();
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kW + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }

    OffscreenGL gl{kW, kH};
    Scene scene;
    engine::Canvas* page = nullptr;
    RectTransform* window = nullptr;
    Camera* pageCamera = nullptr;
    CanvasCamera* follow = nullptr;
};

}  // namespace

TEST_F(CanvasCameraPictureTest, HeroShowsInFrontOfItsPageInsideTheScissorOnly) {
    // Middle of the left half: inside the window, the hero's box in front of the grey page
    // even though the world's nearer red box was drawn there first (its depth was cleared).
    EXPECT_LT(Distance(Pixel(kW / 2 - 10, kH / 2), kHero), 0.02f);
    // Right half: the same box is cut off by the scissor and the page's panel shows.
    EXPECT_LT(Distance(Pixel(kW / 2 + 10, kH / 2), kPanel), 0.02f);
    // Far left, clear of the hero: the page covers the sky; the world's camera never drew the
    // hero's layer.
    EXPECT_LT(Distance(Pixel(5, kH / 2), kPanel), 0.02f);
}

TEST_F(CanvasCameraPictureTest, CanvasesAboveThePageStillCoverTheHero) {
    // The hero reaches the top bar's rows when it is tall enough.
    scene.Find("Hero")->transform().SetLocalScale(Vector3(1, 20, 1));
    EXPECT_LT(Distance(Pixel(kW / 2 - 10, 40), kTopBar), 0.02f);
    EXPECT_LT(Distance(Pixel(kW / 2 - 10, kH / 2), kHero), 0.02f);
}

TEST_F(CanvasCameraPictureTest, WithoutItsCanvasTheCameraDrawsWithTheWorld) {
    follow->SetEnabled(false);
    // Drawn before the UI: the page's panel now covers the hero.
    EXPECT_LT(Distance(Pixel(kW / 2 - 10, kH / 2), kPanel), 0.02f);
}
