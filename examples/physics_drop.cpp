// A box drops onto a platform that slides along z every fixed step, the way the track streams
// past the hero. Prints the box's height each step; exits 1 if it does not come to rest on top.
#include <cmath>
#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// Moves its object towards the viewer at a steady speed.
class Slide : public Component {
public:
    void FixedUpdate() override { transform().Translate(Vector3(0, 0, -2.0f * Time::deltaTime())); }
};

// Counts landings on whatever the box touches.
class Landing : public Component {
public:
    int enters = 0;
    void OnCollisionEnter(const Collision& c) override {
        ++enters;
        std::printf("landed on '%s' at y=%.3f\n", c.gameObject->name.c_str(),
                    c.contacts.empty() ? 0.0f : c.contacts.back().point.y);
    }
};

}  // namespace

int main() {
    Scene scene;

    GameObject* platform = scene.CreateGameObject("Platform");
    platform->transform().SetLocalPosition(Vector3(0, 0, 10));
    platform->AddComponent<BoxCollider>()->SetSize(Vector3(4, 1, 40));  // top face at y = 0.5
    platform->AddComponent<Slide>();

    GameObject* box = scene.CreateGameObject("Box");
    box->transform().SetLocalPosition(Vector3(0, 5, 0));
    box->AddComponent<BoxCollider>();  // 1 × 1 × 1
    auto* body = box->AddComponent<Rigidbody>();
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    body->SetConstraints(RigidbodyConstraints::FreezePositionX |
                         RigidbodyConstraints::FreezePositionZ |
                         RigidbodyConstraints::FreezeRotation);
    auto* landing = box->AddComponent<Landing>();

    for (int step = 0; step < 150; ++step) {
        scene.Step(Time::fixedDeltaTime());
        std::printf("step %3d  y=%.3f  platform z=%.2f\n", step, box->transform().position().y,
                    platform->transform().position().z);
    }
    const float y = box->transform().position().y;
    const bool resting = std::abs(y - 1.0f) < 0.05f && landing->enters == 1;
    std::printf("%s: box at y=%.3f after %d landing(s)\n", resting ? "ok" : "FAILED", y,
                landing->enters);
    return resting ? 0 : 1;
}
