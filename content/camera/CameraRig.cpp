#include "content/camera/CameraRig.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorld.h"
#include "game/run/hero/CameraController.h"
#include "game/run/hero/CurvedController.h"

namespace content {
namespace {

using engine::Vector3;

// The run shot: behind and above the hero, looking down the track.
const Vector3 kRunPoint{0, 7.2f, -11};
const Vector3 kRunAngle{17, 0, 0};
// The menu shot: in front of the hero, looking back at it.
const Vector3 kMenuPoint{0, 3.4f, 7.5f};
const Vector3 kMenuAngle{8, 180, 0};

engine::ClipRef Hold(const char* name, const Vector3& point, const Vector3& angle) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->Position("").Key(0, point).Key(1, point);
    clip->EulerAngles("").Key(0, angle).Key(1, angle);
    return clip;
}

// Swings round the hero's right side, so the view never passes through the figure.
engine::ClipRef RunIn() {
    auto clip = std::make_shared<engine::AnimationClip>("CameraRunIn");
    clip->Position("").Key(0, kMenuPoint).Key(0.6f, Vector3(7.5f, 5.2f, -1)).Key(1.3f, kRunPoint);
    clip->EulerAngles("")
        .Key(0, kMenuAngle)
        .Key(0.6f, Vector3(14, 270, 0))
        .Key(1.3f, kRunAngle + Vector3(0, 360, 0));
    // Half-way round the hero is startled and the run-in begins (the main page's operation).
    clip->AddEvent(0.45f, "StartMainGame");
    return clip;
}

}  // namespace

void EquipCameraRig(engine::GameObject& camera) {
    camera.name = "MainCamera";
    camera.tag = "MainCamera";
    if (!camera.GetComponent<engine::Camera>()) {
        auto* lens = camera.AddComponent<engine::Camera>();
        lens->fieldOfView = 62;
        lens->farClipPlane = 500;
        // The pages' own models are for the pages' cameras.
        const int pages = engine::LayerMask::NameToLayer("TKW-Page");
        if (pages >= 0)
            lens->cullingMask = ~static_cast<int>(engine::LayerMask::Bit(pages));
    }

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("CameraMenu", Hold("CameraMenuHold", kMenuPoint, kMenuAngle), 1, true)
        .AddState("CameraRunIn", RunIn(), 1, false)
        .AddState("CameraMenuRun", Hold("CameraRunHold", kRunPoint, kRunAngle), 1, true)
        .SetDefaultState("CameraMenu")
        .AddTransition("CameraMenu", "CameraRunIn", "TriPlay")
        .AddTransition("CameraRunIn", "CameraMenuRun")
        .AddAnyStateTransition("CameraMenu", "TriMenu")
        .AddAnyStateTransition("CameraMenu", "TriReset");
    camera.AddComponent<engine::Animator>()->SetController(controller);

    auto* follow = camera.AddComponent<game::CameraController>();
    follow->originPoint = kRunPoint;
    follow->originAngle = kRunAngle;
    follow->timeFollow = 0.2f;

    // Bends that show the track winding and rolling away without tilting what is near: the bias
    // keeps the first 10 to 25 units straight, and 100 units ahead the track shifts at most
    // about 6 units sideways.
    // The bend sits on an object of its own: switched off, it hides that object, not the camera.
    engine::GameObject* bend = camera.scene().CreateGameObject("CurvedWorld", &camera);
    auto* kit = bend->AddComponent<engine::CurvedWorld>();
    auto* curved = bend->AddComponent<game::CurvedController>();
    curved->myCurved = kit;
    curved->minXBend = -0.8f;
    curved->maxXBend = 0.8f;
    curved->minYBend = 0.2f;
    curved->maxYBend = 1.0f;
    curved->minXBias = 10;
    curved->maxXBias = 25;
    curved->minYBias = 10;
    curved->maxYBias = 25;
    // Start inside the bounds: the drift only ever clamps, so it would first jump to them.
    kit->SetHorizontalBend(0);
    kit->SetVerticalBend(curved->minYBend);
    kit->SetHorizontalBias(curved->minXBias);
    kit->SetVerticalBias(curved->minYBias);
}

}  // namespace content
