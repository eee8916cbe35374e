#pragma once

namespace game {

/// How far the world's bend may wander: in full, or softened for players who feel unwell with
/// strong motion (the "access.reducedMotion" setting).
class MotionComfort {
public:
    MotionComfort() = delete;

    /// Share of the bend's bounds and drift speed kept with reduced motion.
    static constexpr float kReducedBend = 0.35f;

    static bool reduced() { return reduced_; }
    static void SetReduced(bool on) { reduced_ = on; }
    /// 1, or kReducedBend with reduced motion.
    static float bendScale() { return reduced_ ? kReducedBend : 1.0f; }

private:
    static inline bool reduced_ = false;
};

}  // namespace game
