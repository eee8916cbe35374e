#pragma once

namespace engine {

/// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
    Force,          ///< newtons, spread over the next fixed step (mass counts)
    Acceleration,   ///< metres per second squared over the next fixed step (mass ignored)
    Impulse,        ///< newton-seconds, at once (mass counts)
    VelocityChange  ///< metres per second added at once (mass ignored)
};

}  // namespace engine
