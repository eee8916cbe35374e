#pragma once

#include "engine/core/MathTypes.h"

namespace engine {

/// Scalar and vector helpers the game's algorithms are written with.
namespace Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
bool Approximately(float a, float b);
float Repeat(float t, float length);
float PingPong(float t, float length);
float Sign(float v);
/// Shortest signed difference between two angles in degrees.
float DeltaAngle(float current, float target);
/// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
int RoundHalfEven(double v);
/// Critically damped approach to target; velocity is carried between calls. Never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float deltaTime, float maxSpeed = 1e30f);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);

}  // namespace Mathf
}  // namespace engine
