#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "OffscreenGL.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screenshot.h"
#include "examples/render_scene.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr int kW = 480, kH = 800;
const Color kFog{0.74f, 0.82f, 0.9f, 1};  // the example's fog and horizon colour

struct Picture {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    Color At(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
};

float Distance(const Color& a, const Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

bool Yellow(const Color& c) {
    return c.r - c.b > 0.25f && c.g - c.b > 0.2f;
}

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderSettings::Reset();
        ASSERT_TRUE(gl.ok()) << "no offscreen OpenGL";
    }
    void TearDown() override { RenderSettings::Reset(); }

    Picture RenderExample(bool bend, RenderStats* stats = nullptr) {
        RenderSettings::Reset();
        Scene scene;
        examples::BuildRenderScene(scene, bend);
        for (int i = 0; i < 3; ++i)
            scene.Step(1.0 / 60);
        scene.Service<RenderWorld>().Render(*gl.device, kW, kH);
        if (stats)
            *stats = scene.Service<RenderWorld>().stats();
        horizonRow = HorizonRow(*Camera::main());
        return {gl.Read(), kW};
    }
    // Where a point far straight ahead at the camera's height lands on screen.
    static int HorizonRow(const Camera& camera) {
        const CameraView v = camera.View(kW, kH);
        const Vector4 clip = v.projection * v.view * Vector4(v.position + Vector3(0, 0, 10000), 1);
        return static_cast<int>((1 - (clip.y / clip.w + 1) * 0.5f) * kH);
    }

    OffscreenGL gl{kW, kH};
    int horizonRow = 0;
};

}  // namespace

TEST_F(PictureTest, ExampleShowsSkyAboveAndFogAtTheHorizon) {
    // Straight, so the point straight ahead on the horizon is the far end of the track.
    const Picture p = RenderExample(false);
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < p.rgba.size(); i += 4 * 7) {
        colours.insert(p.rgba[i] << 16 | p.rgba[i + 1] << 8 | p.rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 200u) << "the picture is not blank";

    // Top: the sky's blue, well apart from the pale horizon.
    const Color top = p.At(kW / 2, 2);
    EXPECT_GT(top.b - top.r, 0.25f);
    EXPECT_GT(Distance(top, kFog), 0.2f);
    // Around the horizon straight ahead everything has melted into the fog colour.
    ASSERT_GT(horizonRow, 50);
    ASSERT_LT(horizonRow, kH / 2);
    for (int dy : {-6, 0, 6}) {
        EXPECT_LT(Distance(p.At(kW / 2, horizonRow + dy), kFog), 0.04f)
            << "row " << horizonRow + dy;
    }
    // The near track is lit geometry, not fog.
    EXPECT_GT(Distance(p.At(kW / 2, kH - 20), kFog), 0.2f);
}

TEST_F(PictureTest, BendingMovesTheFarTrackButNotTheNearOne) {
    const Picture straight = RenderExample(false);
    const Picture bent = RenderExample(true);
    // Near the bottom the geometry lies closer than the bias: the same picture.
    int nearDiffer = 0;
    for (int y = kH - 120; y < kH; ++y) {
        for (int x = 0; x < kW; ++x)
            nearDiffer += Distance(straight.At(x, y), bent.At(x, y)) > 0.02f;
    }
    EXPECT_LT(nearDiffer, kW * 120 / 200);

    // The far end of the rails (the highest yellow rows on screen): right and lower once bent.
    auto farEnd = [&](const Picture& p, double& meanX, int& topRow) {
        topRow = kH;
        for (int y = 0; y < kH && topRow == kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (Yellow(p.At(x, y)))
                    topRow = y;
            }
        }
        double sum = 0;
        int n = 0;
        for (int y = topRow; y < std::min(kH, topRow + 20); ++y) {
            for (int x = 0; x < kW; ++x) {
                if (!Yellow(p.At(x, y)))
                    continue;
                sum += x;
                ++n;
            }
        }
        meanX = n ? sum / n : -1;
        return n;
    };
    double straightX = 0, bentX = 0;
    int straightTop = 0, bentTop = 0;
    ASSERT_GT(farEnd(straight, straightX, straightTop), 20);
    ASSERT_GT(farEnd(bent, bentX, bentTop), 20);
    EXPECT_NEAR(straightX, kW / 2.0, 12) << "straight rails meet in the middle";
    EXPECT_GT(bentX - straightX, 10) << "positive horizontal bend turns the track right";
    EXPECT_GT(bentTop - straightTop, 10) << "positive vertical bend lets the far track fall away";
}

TEST_F(PictureTest, NullDeviceRunsTheSameSceneWithTheSameCounts) {
    RenderStats glStats;
    RenderExample(true, &glStats);
    RenderSettings::Reset();
    Scene scene;
    examples::BuildRenderScene(scene, true);
    for (int i = 0; i < 3; ++i)
        scene.Step(1.0 / 60);
    NullDevice null;
    scene.Service<RenderWorld>().Render(null, kW, kH);
    const RenderStats& s = scene.Service<RenderWorld>().stats();
    EXPECT_EQ(s.drawCalls, glStats.drawCalls);
    EXPECT_EQ(s.triangles, glStats.triangles);
    EXPECT_GT(s.drawCalls, 3);
    EXPECT_LT(s.drawCalls, 40) << "the track's hundreds of boxes are batched";
    EXPECT_GT(s.triangles, 5000);
}

TEST_F(PictureTest, RenderTextureReadsBackItsSizeInRgb) {
    Scene scene;
    GameObject* camObject = scene.CreateGameObject("cam");
    auto* cam = camObject->AddComponent<Camera>();
    cam->clearFlags = CameraClear::SolidColor;
    cam->backgroundColor = Color(0, 0, 1, 1);
    cam->targetTexture = std::make_shared<RenderTexture>(60, 80);
    // An unlit red box filling the middle of the view, unfogged.
    GameObject* box = scene.CreateGameObject("box");
    box->transform().SetPosition(Vector3(0, 0, 5));
    box->AddComponent<MeshRenderer>(std::make_shared<Mesh>(Meshes::Box(Vector3(2), Color(1, 1, 1))),
                                    Material::Create("Unlit", Color(1, 0, 0)));
    scene.Service<RenderWorld>().Render(*gl.device, kW, kH);
    const std::vector<std::uint8_t> rgb = cam->targetTexture->ReadPixels();
    ASSERT_EQ(rgb.size(), 60u * 80u * 3u);
    auto at = [&](int x, int y) {
        return Color(rgb[(y * 60 + x) * 3] / 255.0f, rgb[(y * 60 + x) * 3 + 1] / 255.0f,
                     rgb[(y * 60 + x) * 3 + 2] / 255.0f);
    };
    EXPECT_LT(Distance(at(30, 40), Color(1, 0, 0)), 0.01f);
    EXPECT_LT(Distance(at(0, 0), Color(0, 0, 1)), 0.01f);
    EXPECT_LT(Distance(at(59, 79), Color(0, 0, 1)), 0.01f);
    // The window frame was not touched by the texture's camera.
    const Picture window{gl.Read(), kW};
    EXPECT_LT(Distance(window.At(kW / 2, kH / 2), Color(0, 0, 0)), 0.01f);
}

// The light's culling mask: the same box on a layer it leaves out gets the ambient light only,
// in a single draw and in a run of instanced draws alike.
TEST_F(PictureTest, ALayerOutsideTheLightsMaskIsLitByTheAmbientOnly) {
    LayerMask::ResetNames();
    const int night = LayerMask::AddLayer("TKW-Night");
    Scene scene;
    auto* cam = scene.CreateGameObject("cam")->AddComponent<Camera>();
    cam->clearFlags = CameraClear::SolidColor;
    cam->backgroundColor = Color(0, 0, 0, 1);
    GameObject* sun = scene.CreateGameObject("sun");
    // Facing the way the camera looks, it lights the boxes' faces the camera sees.
    auto* light = sun->AddComponent<Light>();
    light->color = Color(1, 1, 1, 1);
    light->cullingMask = ~static_cast<int>(LayerMask::Bit(night));
    RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f, 1));
    auto mesh = std::make_shared<Mesh>(Meshes::Box(Vector3(1), Color(1, 1, 1)));
    auto material = Material::Create("Lit", Color(1, 1, 1));
    // Two boxes on the left row and two on the right: one mesh and material, so each pair can
    // go as instances; the right pair is on the night layer.
    for (int i = 0; i < 4; ++i) {
        GameObject* box = scene.CreateGameObject("box");
        box->transform().SetPosition(Vector3(i < 2 ? -1.2f : 1.2f, i % 2 ? 0.8f : -0.8f, 6));
        box->AddComponent<MeshRenderer>(mesh, material);
        if (i >= 2)
            box->SetLayer(night);
    }
    scene.Service<RenderWorld>().Render(*gl.device, kW, kH);
    const Picture p{gl.Read(), kW};
    const Color day = p.At(kW / 2 - 95, kH / 2 - 60);
    const Color dark = p.At(kW / 2 + 95, kH / 2 - 60);
    EXPECT_GT(day.r, 0.8f);
    EXPECT_NEAR(dark.r, 0.3f, 0.03f);
    EXPECT_LT(Distance(p.At(kW / 2 + 95, kH / 2 + 60), dark), 0.02f);
    EXPECT_LT(Distance(p.At(kW / 2 - 95, kH / 2 + 60), day), 0.02f);
    LayerMask::ResetNames();
}

TEST_F(PictureTest, OverlayDrawsTopLeftClippedAndUploadsPicturesPerVersion) {
    Scene scene;
    PixelImage image;
    image.width = image.height = 2;
    image.rgba.assign(16, 0);
    for (int i = 0; i < 4; ++i)
        image.rgba[i * 4 + 1] = image.rgba[i * 4 + 3] = 255;  // green
    image.version = 1;
    auto quad = [](float x, float y, float w, float h, Color c) {
        const Vertex2D a{{x, y}, {0, 0}, c}, b{{x + w, y}, {1, 0}, c}, d{{x + w, y + h}, {1, 1}, c},
            e{{x, y + h}, {0, 1}, c};
        return std::vector<Vertex2D>{a, b, d, a, d, e};
    };
    auto draw = [&] {
        DrawList2D list;
        DrawBatch2D plain;
        plain.vertices = quad(0, 0, 100, 50, Color(1, 0, 0, 1));
        DrawBatch2D clipped;
        clipped.vertices = quad(200, 200, 200, 200, Color(1, 1, 1, 1));
        clipped.hasClip = true;
        clipped.clip = Vector4(200, 200, 50, 50);
        clipped.image = &image;
        list.batches = {plain, clipped};
        scene.Service<RenderWorld>().DrawOverlay(list);
        scene.Service<RenderWorld>().Render(*gl.device, kW, kH);
        return Picture{gl.Read(), kW};
    };
    Picture p = draw();
    EXPECT_LT(Distance(p.At(10, 10), Color(1, 0, 0)), 0.01f) << "origin is the top-left corner";
    EXPECT_LT(Distance(p.At(10, kH - 10), Color(0, 0, 0)), 0.01f);
    EXPECT_LT(Distance(p.At(220, 220), Color(0, 1, 0)), 0.01f);
    EXPECT_LT(Distance(p.At(300, 300), Color(0, 0, 0)), 0.01f) << "outside the clip";

    for (int i = 0; i < 4; ++i)
        image.rgba[i * 4] = 255;  // now yellow, version unchanged
    p = draw();
    EXPECT_LT(Distance(p.At(220, 220), Color(0, 1, 0)), 0.01f)
        << "same version: not uploaded again";
    ++image.version;
    p = draw();
    EXPECT_LT(Distance(p.At(220, 220), Color(1, 1, 0)), 0.01f);
}

TEST_F(PictureTest, ScreenshotsRoundTripThroughTexturesAndBadFilesAreRefused) {
    TempDir dir;
    std::vector<std::uint8_t> rgba = {255, 0, 0,   255, 0,  255, 0,  255,
                                      0,   0, 255, 255, 10, 20,  30, 255};
    ASSERT_TRUE(Screenshot::SavePng(dir / "a.png", 2, 2, rgba));
    auto t = Texture::Load(dir / "a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->pixels(), rgba);
    EXPECT_FALSE(Screenshot::SavePng(dir / "b.png", 3, 2, rgba));
    EXPECT_EQ(Texture::Load(dir / "missing.png"), nullptr);
    {
        std::FILE* f = std::fopen((dir / "junk.png").c_str(), "wb");
        std::fputs("not a picture", f);
        std::fclose(f);
    }
    EXPECT_EQ(Texture::Load(dir / "junk.png"), nullptr);
    EXPECT_EQ(Texture::FromPixels(2, 2, std::vector<std::uint8_t>(15)), nullptr);
}

namespace {

// One camera at the origin looking along +z into a plain scene, drawn into a small texture.
struct SmallView {
    Scene scene;
    Camera* camera = nullptr;
    SmallView() {
        camera = scene.CreateGameObject("cam")->AddComponent<Camera>();
        camera->clearFlags = CameraClear::SolidColor;
        camera->backgroundColor = Color(0, 0, 0, 1);
        camera->targetTexture = std::make_shared<RenderTexture>(64, 64);
    }
    GameObject* Box(const Vector3& at, const std::shared_ptr<Material>& m, float size = 1) {
        GameObject* o = scene.CreateGameObject("box");
        o->transform().SetPosition(at);
        o->AddComponent<MeshRenderer>(
            std::make_shared<Mesh>(Meshes::Box(Vector3(size), Color(1, 1, 1))), m);
        return o;
    }
    Color Centre(GraphicsDevice& device) {
        scene.Service<RenderWorld>().Render(device, kW, kH);
        const auto rgb = camera->targetTexture->ReadPixels();
        const std::size_t i = (32 * 64 + 32) * 3;
        return {rgb[i] / 255.0f, rgb[i + 1] / 255.0f, rgb[i + 2] / 255.0f};
    }
};

}  // namespace

TEST_F(PictureTest, FogBlendsByDistanceFromStartToEnd) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color(0, 1, 0));
    RenderSettings::SetFogStartDistance(10);
    RenderSettings::SetFogEndDistance(30);
    const struct {
        float distance;  // of the box's front face
        float green;     // expected share of fog
    } cases[] = {{5, 0}, {20, 0.5f}, {40, 1}};
    for (const auto& c : cases) {
        SmallView v;
        v.Box(Vector3(0, 0, c.distance + 0.5f), Material::Create("Unlit", Color(1, 0, 0)));
        const Color got = v.Centre(*gl.device);
        EXPECT_NEAR(got.g, c.green, 0.03f) << c.distance;
        EXPECT_NEAR(got.r, 1 - c.green, 0.03f) << c.distance;
    }
}

TEST_F(PictureTest, LightShadesFacesByTheirAngleToIt) {
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f));
    auto white = Material::Create("Lit", Color(1, 1, 1));
    auto shade = [&](const Vector3& lightAngles) {
        SmallView v;
        v.Box(Vector3(0, 0, 5), white, 2);
        GameObject* sun = v.scene.CreateGameObject("sun");
        sun->transform().SetEulerAngles(lightAngles);
        sun->AddComponent<Light>()->color = Color(0.8f, 0.8f, 0.8f);
        return v.Centre(*gl.device).r;
    };
    EXPECT_NEAR(shade(Vector3(0, 0, 0)), 1.0f, 0.02f)
        << "shining along +z onto the face";  // 0.2 + 0.8
    EXPECT_NEAR(shade(Vector3(0, 180, 0)), 0.2f, 0.02f) << "light from behind: ambient only";
    EXPECT_NEAR(shade(Vector3(0, 60, 0)), 0.2f + 0.8f * 0.5f, 0.03f) << "at 60 degrees";
}

// Flat faces are lit at their corners, which gives each pixel the same light; a mesh whose
// corners of one triangle have different normals must still be lit at each pixel.
TEST_F(PictureTest, ASmoothMeshIsLitAtEachPixelNotBlendedFromItsCorners) {
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f));
    const float s = std::sin(glm::radians(60.0f)), c = std::cos(glm::radians(60.0f));
    struct Case {
        bool smooth;
        float centre;  // red at the middle of the quad
    } cases[] = {{false, 1.0f}, {true, 1.0f}};
    for (const Case& k : cases) {
        Mesh quad;
        Meshes::AddFace(quad, {{2, -2, 0}, {-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}}, Color(1, 1, 1));
        if (k.smooth) {
            // Normals lean 60 degrees outwards to the left and right; they meet facing the light.
            for (std::size_t i = 0; i < quad.normals.size(); ++i)
                quad.normals[i] = Vector3(quad.positions[i].x > 0 ? s : -s, 0, -c);
        }
        SmallView v;
        GameObject* o = v.scene.CreateGameObject("quad");
        o->transform().SetPosition(Vector3(0, 0, 5));
        o->AddComponent<MeshRenderer>(std::make_shared<Mesh>(quad),
                                      Material::Create("Lit", Color(1, 1, 1)));
        GameObject* sun = v.scene.CreateGameObject("sun");
        sun->AddComponent<Light>()->color = Color(0.8f, 0.8f, 0.8f);
        // Blended from the corners the middle would read 0.2 + 0.8 * cos 60 = 0.6.
        EXPECT_NEAR(v.Centre(*gl.device).r, k.centre, 0.03f) << (k.smooth ? "smooth" : "flat");
    }
}

TEST_F(PictureTest, SkyTurnsWithItsRotationProperty) {
    // A panorama whose left half is red and right half blue.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x)
            rgba.insert(rgba.end(),
                        {std::uint8_t(x < 4 ? 255 : 0), 0, std::uint8_t(x < 4 ? 0 : 255), 255});
    }
    auto panorama = Texture::FromPixels(8, 4, rgba);
    panorama->filter = Texture::Filter::Nearest;
    auto sky = Material::Create("Sky", Color(1, 1, 1));
    sky->SetTexture("_MainTex", panorama);
    RenderSettings::SetSkybox(sky);
    auto centre = [&](float degrees) {
        sky->SetFloat("_Rotation", degrees);
        SmallView v;
        v.camera->clearFlags = CameraClear::Skybox;
        v.camera->transform().SetEulerAngles(Vector3(0, 90, 0));  // looking along +x: a pure half
        return v.Centre(*gl.device);
    };
    const Color a = centre(0), b = centre(180);
    EXPECT_GT(std::abs(a.r - b.r), 0.9f) << "half a turn swaps the halves";
    EXPECT_GT(std::abs(a.b - b.b), 0.9f);
    EXPECT_LT(Distance(centre(360), a), 0.01f);
}

TEST(MeshRendererAlone, SettingStaticBeforeItIsOnAnObjectIsSafe) {
    MeshRenderer r;
    r.SetStatic(true);
    EXPECT_TRUE(r.isStatic());
}

// Triangles of one colour at their corners draw it unblended by interpolation; a mesh whose
// corners differ still blends across each triangle, lit flat or unlit.
TEST_F(PictureTest, CornerColoursBlendAcrossATriangleUnlessTheyAreOne) {
    for (const char* shader : {"Lit", "Unlit"}) {
        for (const bool gradient : {true, false}) {
            Scene scene;
            GameObject* cam = scene.CreateGameObject("camera");
            cam->transform().SetPosition(Vector3(0, 0, -3));
            auto* camera = cam->AddComponent<Camera>();
            camera->clearFlags = CameraClear::SolidColor;
            camera->backgroundColor = Color(0, 0, 0, 1);
            scene.CreateGameObject("sun")->AddComponent<Light>();  // shining along +z
            // A wall facing the camera: red on the left edge, blue on the right when graded.
            auto wall = std::make_shared<Mesh>(Meshes::Plane(4, 4, Color(1, 0, 0)));
            for (std::size_t i = 0; i < wall->positions.size(); ++i) {
                if (gradient && wall->positions[i].x > 0)
                    wall->colors[i] = Color(0, 0, 1);
            }
            wall->MarkChanged();
            GameObject* o = scene.CreateGameObject("wall");
            o->transform().SetEulerAngles(Vector3(-90, 0, 0));
            o->AddComponent<MeshRenderer>(wall, Material::Create(shader, Color(1, 1, 1)));
            scene.Service<RenderWorld>().Render(*gl.device, kW, kH);
            const Picture p{gl.Read(), kW};
            const Color left = p.At(kW / 2 - 60, kH / 2), middle = p.At(kW / 2, kH / 2),
                        right = p.At(kW / 2 + 60, kH / 2);
            ASSERT_GT(middle.r + middle.b, 0.1f) << shader << ": the wall is not in view";
            if (gradient) {
                EXPECT_GT(left.r, right.r + 0.1f) << shader;
                EXPECT_GT(right.b, left.b + 0.1f) << shader;
                EXPECT_GT(middle.b, 0.1f) << shader << ": no blend in the middle";
                EXPECT_GT(middle.r, 0.1f) << shader << ": no blend in the middle";
            } else {
                EXPECT_LT(Distance(left, right), 1.5f / 255) << shader;
                EXPECT_LT(middle.b, 1.5f / 255) << shader;
            }
        }
    }
}
