#pragma once

namespace engine {
class Transform;
}

namespace game {

/// A HUD piece's fall to its resting height: gravity, a small bounce, then rest. Heights are
/// in reference units, y up; the owner steps it once per physics step.
class DropTween {
public:
    /// Starts a fall from wherever the piece stands.
    void Start();
    bool falling() const { return falling_; }
    /// One physics step of the fall of `tran` towards the height `target`.
    void Step(engine::Transform& tran, float target);

    /// A UI piece's height: its anchored y, or its local y without a RectTransform.
    static float HeightOf(const engine::Transform& tran);
    static void SetHeight(engine::Transform& tran, float y);

private:
    bool falling_ = false;
    float speed_ = 0;
};

}  // namespace game
