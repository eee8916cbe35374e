#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace game {

/// The follow camera: waits for the intro animation to reach "CameraMenuRun", then trails the
/// hero with critically damped smoothing, keeps low under roofs, and can hold a fixed shot.
class CameraController : public engine::Component {
public:
    float timeFollow = 0.25f;
    float originTimeFollow = 0.25f;
    engine::Vector3 originDeltaPoint{0};
    engine::Vector3 originPoint{0};
    engine::Vector3 originAngle{0};
    engine::Vector3 deltaPoint{0};
    engine::Vector3 deltaAngle{0};
    bool mesStartFollow = false;
    engine::Vector3 velocityPoint{0};
    engine::Vector3 velocityRotate{0};
    engine::Ref<engine::GameObject> objectFollow;
    float heightBasic = -1;
    float heightUnder = -20.7f;
    float numConver = 2.5f;
    float heightMaxAllow = 15;
    bool allowFollow = true;

    /// Prepares the camera for a new run.
    void CallStart();
    void ResetTimeFollow() { timeFollow = originTimeFollow; }
    void ResetDeltaPoint() { deltaPoint = originDeltaPoint; }
    void UpdateDeltaPoint(const engine::Vector3& addMore) { deltaPoint += addMore; }
    void SetObjectFollow(engine::GameObject* newObject) { objectFollow = newObject; }
    /// Holds a fixed shot for timeStay seconds, then follows again with newTimeFollow.
    void SetPointAngle(const engine::Vector3& newPoint, const engine::Vector3& newAngle,
                       float timeStay, float newTimeFollow);
    void StartAllowFollow() { allowFollow = true; }
    /// Puts the camera at its start shot.
    void ResetPointAngle();
    /// The intro poll: starts the follow once the intro has reached "CameraMenuRun".
    void CheckDoneAnimation();

    /// The offset's height under a roof for a followed object at height h (no flight running).
    float RoofOffsetY(float h) const;

    /// Critically damped approach of current to target over smoothTime; velocity carries over.
    /// A step that would pass the target lands on it and stops.
    static engine::Vector3 SmoothDamp(const engine::Vector3& current, const engine::Vector3& target,
                                      engine::Vector3& velocity, float smoothTime, float deltaTime);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool RoofAdjustAllowed() const;
    bool firstRun_ = true;
};

}  // namespace game
