/*
 * Polls the animator until the intro state is reached, then switches it off, takes the start shot
 * as the offset from the hero and lets LateUpdate move the camera. From then on each late frame
 * damps position and angles towards the followed object plus the offsets, carrying both velocities
 * from frame to frame. A fixed shot suspends this through allowFollow until its timer ends.
 */
#include "game/run/hero/CameraController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"

namespace game {

using engine::Vector3;

namespace {

Vector3 Signed(Vector3 angles) {
    for (int i = 0; i < 3; ++i) {
        if (angles[i] > 180)
            angles[i] -= 360;
    }
    return angles;
}

}  // namespace

Vector3 CameraController::SmoothDamp(const Vector3& current, const Vector3& target,
                                     Vector3& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x), the share of the gap left after the step. With smoothTime 0.25 and
    // deltaTime 0.02, x is 0.16 and k about 0.852; from rest, 10 units short of the target, the
    // first step covers only about 0.11.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 c = current - target;
    const Vector3 t = (velocity + omega * c) * deltaTime;
    velocity = (velocity - omega * t) * k;
    Vector3 result = target + (c + t) * k;
    // A positive dot product means the result lies beyond the target as seen from the starting
    // point.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = Vector3(0);
    }
    return result;
}

void CameraController::Start() {
    if (firstRun_) {
        firstRun_ = false;
        allowFollow = true;
        // Kept once so that CallStart and ResetTimeFollow can undo the time a fixed shot leaves
        // behind.
        originTimeFollow = timeFollow;
    }
}

void CameraController::OnEnable() {
    CancelInvoke();
    Invoke("CheckDoneAnimation", 0.1f, [this] { CheckDoneAnimation(); });
}

void CameraController::OnDisable() {
    CancelInvoke("CheckDoneAnimation");
}

void CameraController::CallStart() {
    // Drops a poll or a fixed shot's release still pending, so that only the poll booked below
    // remains.
    CancelInvoke();
    deltaPoint = deltaAngle = Vector3(0);
    allowFollow = true;
    ResetPointAngle();
    timeFollow = originTimeFollow;
    Invoke("CheckDoneAnimation", 0.1f, [this] { CheckDoneAnimation(); });
}

void CameraController::ResetPointAngle() {
    transform().SetPosition(originPoint);
    transform().SetEulerAngles(originAngle);
}

void CameraController::CheckDoneAnimation() {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    if (animator && animator->IsInState(0, "CameraMenuRun")) {
        objectFollow = Modules::mainCharacter;
        // An animator left running could go on writing the transform that LateUpdate now moves.
        animator->SetEnabled(false);
        deltaPoint = originDeltaPoint = originPoint;
        deltaAngle = originAngle;
        mesStartFollow = true;
        return;
    }
    Invoke("CheckDoneAnimation", 0.1f, [this] { CheckDoneAnimation(); });
}

void CameraController::SetPointAngle(const Vector3& newPoint, const Vector3& newAngle,
                                     float timeStay, float newTimeFollow) {
    // Takes effect only once following resumes, and then lasts until the time is reset.
    timeFollow = newTimeFollow;
    allowFollow = false;
    transform().SetPosition(newPoint);
    transform().SetEulerAngles(newAngle);
    Invoke("StartAllowFollow", timeStay, [this] { StartAllowFollow(); });
}

bool CameraController::RoofAdjustAllowed() const {
    if (Modules::useJumper || Modules::useRocket || Modules::useCable ||
        Modules::statusGame == StatusGame::flyScene || Modules::allowUseHoverbike)
        return false;
    const auto* hero = objectFollow ? objectFollow->GetComponent<HeroController>() : nullptr;
    return !(hero && hero->hideMeshBonus);
}

// Lowers the offset by a part of the height above the chosen ground, so the camera climbs less
// than the hero. With the defaults, h = 4 is 5 above -1 and takes off 2; h = -10.7 is measured
// from -20.7 and takes off 4. From h = 14 upwards the full offset returns.
float CameraController::RoofOffsetY(float h) const {
    const float ground = h < heightBasic ? heightUnder : heightBasic;
    if (h < ground + heightMaxAllow)
        return deltaPoint.y - (h - ground) / numConver;
    return deltaPoint.y;
}

void CameraController::LateUpdate() {
    if (!mesStartFollow || !objectFollow || !allowFollow)
        return;
    const engine::Transform& followed = objectFollow->transform();
    // A copy, so that the roof adjustment does not pile up in deltaPoint frame after frame.
    Vector3 offset = deltaPoint;
    if (RoofAdjustAllowed())
        offset.y = RoofOffsetY(followed.position().y);
    const float dt = engine::Time::deltaTime();
    engine::Transform& self = transform();
    self.SetPosition(
        SmoothDamp(self.position(), followed.position() + offset, velocityPoint, timeFollow, dt));
    // The angles are smoothed as plain numbers; reading them back in -180..180 keeps a pitch of
    // a few degrees below 0 from reading as 359.
    const Vector3 angles =
        SmoothDamp(Signed(self.eulerAngles()), Signed(followed.eulerAngles()) + deltaAngle,
                   velocityRotate, timeFollow, dt);
    self.SetEulerAngles(angles);
}

}  // namespace game
