/*
 * Plain math helpers for game code: clamping, interpolation, wrapping of angles and lengths,
 * rounding and smoothed movement. Most are small compositions of each other, so a change to Clamp,
 * Clamp01, Repeat or Sign reaches the functions built on them. They keep no state; SmoothDamp
 * leaves its speed with the caller through the velocity reference.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
int Clamp(int v, int lo, int hi) {
    return std::min(std::max(v, lo), hi);
}
float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Works for a falling range too: a = 10, b = 0, v = 8 gives -2 / -10 = 0.2. Equal ends return 0
// instead of dividing by zero.
float InverseLerp(float a, float b, float v) {
    if (a == b)
        return 0;
    return Clamp01((v - a) / (b - a));
}

// The last step returns the target itself; stepping on by maxDelta would jump back and forth
// across it.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

// The tolerance grows with the larger magnitude but never drops below 8e-6, so values near zero
// can still match. At 1000 it is about 0.001.
bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f * 8);
}

float Repeat(float t, float length) {
    if (length <= 0)
        return 0;
    // floor rounds down, so negative input wraps upwards: -30 with length 360 gives 330. The clamp
    // catches rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2);
    return length - std::abs(t - length);
}

float Sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}

// The result lies above -180 and up to 180: from 350 to 10 gives 20, from 10 to 350 wraps to 340
// and becomes -20.
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    return d;
}

int RoundHalfEven(double v) {
    const double floor = std::floor(v);
    const double diff = v - floor;
    double r;
    if (diff > 0.5) {
        r = floor + 1;
    } else if (diff < 0.5) {
        r = floor;
    } else {
        // Tests the parity of the lower neighbour, which holds for negatives as well: -2.5 has
        // floor -3, which is odd, so it rounds to -2.
        r = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
    }
    return static_cast<int>(r);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the gap to be closed is what enforces maxSpeed.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = clampedTarget + (change + temp) * decay;
    // Passing the target would be an overshoot: land on it and stop.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float deltaTime, float maxSpeed) {
    Vector3 out;
    for (int i = 0; i < 3; ++i) {
        out[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    }
    return out;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDistance || len == 0)
        return target;
    return current + d / len * maxDistance;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return glm::mix(a, b, Clamp01(t));
}

}  // namespace engine::Mathf

namespace engine {
Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t);
}
}  // namespace engine
