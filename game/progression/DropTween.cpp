/*
 * Drops a piece under constant gravity until it settles at a target height. Start arms the fall,
 * and the owner then calls Step with the same piece until falling() turns false; further steps do
 * nothing. The height is read from the transform each step, so only the speed is carried over.
 */
#include "game/progression/DropTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

constexpr float kGravity = 9000;  // reference units per second squared
constexpr float kBounce = 0.3f;
constexpr float kRestSpeed = 60;

}  // namespace

void DropTween::Start() {
    falling_ = true;
    speed_ = 0;
}

void DropTween::Step(engine::Transform& tran, float target) {
    if (!falling_)
        return;
    const float dt = engine::Time::fixedDeltaTime();
    float y = HeightOf(tran);
    speed_ -= kGravity * dt;
    y += speed_ * dt;
    // Landing clamps to the target and reverses the speed at 30 percent: an impact at 1000
    // rebounds at 300, while one at 150 would leave at 45, under kRestSpeed, and ends the fall.
    if (y <= target) {
        y = target;
        speed_ = -speed_ * kBounce;
        if (speed_ < kRestSpeed) {
            speed_ = 0;
            falling_ = false;
        }
    }
    SetHeight(tran, y);
}

float DropTween::HeightOf(const engine::Transform& tran) {
    if (const auto* rect = tran.gameObject().GetComponent<engine::RectTransform>())
        return rect->anchoredPosition().y;
    return tran.localPosition().y;
}

void DropTween::SetHeight(engine::Transform& tran, float y) {
    if (auto* rect = tran.gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, y));
        return;
    }
    engine::Vector3 at = tran.localPosition();
    at.y = y;
    tran.SetLocalPosition(at);
}

}  // namespace game
