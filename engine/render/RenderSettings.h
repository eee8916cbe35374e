#pragma once

#include <memory>

#include "engine/core/MathTypes.h"

namespace engine {

class Material;

/// Scene-wide look: ambient light, linear fog, the sky material and the world bend.
class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    /// Fog starts at this distance from the camera and is complete at the end distance.
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
    /// The material ("Sky" shader) cameras that clear to the sky draw; null = background colour.
    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    /// Horizontal bend, vertical bend, horizontal bias, vertical bias (CurvedWorld writes them).
    static Vector4 worldBend();
    static void SetWorldBend(const Vector4& bend);
    /// Back to the defaults (fog off, grey ambient, no sky, no bend).
    static void Reset();
};

}  // namespace engine
