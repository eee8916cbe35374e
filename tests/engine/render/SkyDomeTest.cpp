#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OffscreenGL.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

using namespace engine;

namespace {

constexpr int kW = 240, kH = 400;
const Color kTop{0.1f, 0.2f, 0.95f, 1}, kHorizon{0.95f, 0.9f, 0.75f, 1},
    kGround{0.3f, 0.2f, 0.1f, 1};

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The sky's gradient for a direction of that height, as each pixel would compute it.
Color Exact(float y, const Color& ground) {
    return y >= 0 ? Mix(kHorizon, kTop, std::pow(y, 0.6f))
                  : Mix(kHorizon, ground, std::clamp(-y * 4, 0.0f, 1.0f));
}

}  // namespace

// The gradient is shaded at the dome's vertices: between them it must stay within about a
// shade of the exact curve, at the horizon (where the curve is steepest) as much as at the top
// and below, and no direction may miss the sky (the magenta background would show), with a
// ground colour of its own or none (the horizon's then reaches all the way down).
TEST(SkyDomeTest, GradientMatchesTheExactCurveInEveryDirection) {
    OffscreenGL gl{kW, kH};
    ASSERT_TRUE(gl.ok()) << "no offscreen OpenGL";
    for (const bool ownGround : {true, false}) {
        RenderSettings::Reset();
        auto sky = Material::Create("Sky", kTop);
        sky->SetColor("_HorizonColor", kHorizon);
        if (ownGround)
            sky->SetColor("_GroundColor", kGround);
        const Color ground = ownGround ? kGround : kHorizon;
        RenderSettings::SetSkybox(sky);
        for (const Vector3 look : {Vector3(0, 0, 0), Vector3(-70, 30, 0), Vector3(40, 200, 0),
                                   Vector3(-89, 0, 0), Vector3(5, 90, 20), Vector3(60, 10, 0)}) {
            Scene scene;
            auto* camera = scene.CreateGameObject("camera")->AddComponent<Camera>();
            camera->clearFlags = CameraClear::Skybox;
            camera->backgroundColor = Color(1, 0, 1, 1);
            camera->transform().SetEulerAngles(look);
            scene.Step(1.0 / 60);
            scene.Service<RenderWorld>().Render(*gl.device, kW, kH);
            const std::vector<std::uint8_t> rgba = gl.Read();
            const CameraView v = camera->View(kW, kH);
            const Matrix4 toWorld = glm::inverse(v.projection * Matrix4(glm::mat3(v.view)));
            float worst = 0;
            for (int py = 0; py < kH; ++py) {
                for (int px = 0; px < kW; ++px) {
                    const Vector4 ndc((px + 0.5f) / kW * 2 - 1, 1 - (py + 0.5f) / kH * 2, 1, 1);
                    const Vector4 far = toWorld * ndc;
                    const Color want = Exact(glm::normalize(Vector3(far) / far.w).y, ground);
                    const std::uint8_t* got = &rgba[(static_cast<std::size_t>(py) * kW + px) * 4];
                    worst = std::max({worst, std::abs(got[0] / 255.0f - want.r),
                                      std::abs(got[1] / 255.0f - want.g),
                                      std::abs(got[2] / 255.0f - want.b)});
                }
            }
            EXPECT_LE(worst, 2.5f / 255) << "looking " << look.x << ", " << look.y << ", " << look.z
                                         << (ownGround ? " over a ground colour" : " over none");
        }
    }
    RenderSettings::Reset();
}
