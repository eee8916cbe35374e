/*
 * Hangs a looping cone of white streaks 30 units along the camera's z axis and hands its particle
 * system back stopped and empty, so the caller decides when the effect runs.
 */
#include "content/camera/SpeedLines.h"

#include "content/track/SegmentKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace content {

engine::ParticleSystem* SpeedLines(engine::GameObject& camera) {
    engine::GameObject* lines = AddChild(camera, "ParSpeedFly", engine::Vector3(0, 0, 30));
    // Thrown back towards the lens from a wide ring ahead, in the camera's own space.
    lines->transform().SetLocalEulerAngles(engine::Vector3(0, 180, 0));
    auto* particles = lines->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = true;
    particles->shape = engine::ParticleShape::Cone;
    particles->shapeRadius = 9;
    particles->coneAngle = 6;
    particles->startSpeed = 70;
    particles->startSize = 0.2f;
    particles->lengthScale = 0.06f;  // streaks about four units long: lines, not snow
    // At speed 70 a streak covers 31.5 units in this time, just enough to pass the lens 30 units
    // away. With 200 born a second, about 90 are alive at once.
    particles->startLifetime = 0.45f;
    particles->emissionRate = 200;
    particles->startColor = engine::Color(1, 1, 1, 1);
    particles->colorOverLifetime = {{0, engine::Color(1, 1, 1, 0)},
                                    {0.3f, engine::Color(1, 1, 1, 1)},
                                    {1, engine::Color(1, 1, 1, 0.2f)}};
    particles->simulationSpace = engine::SimulationSpace::Local;
    particles->randomSeed = 31;
    particles->Stop();
    particles->Clear();
    return particles;
}

}  // namespace content
