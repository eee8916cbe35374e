/*
 * Fills the gradient from a sky material; the horizon is read before the ground because it is the
 * ground's fallback.
 */
#include "engine/render/SkyGradient.h"

#include "engine/render/Material.h"

namespace engine {

SkyGradient SkyGradient::Of(const Material& sky) {
    SkyGradient g;
    g.top = sky.GetColor("_Color", Color(0.3f, 0.55f, 0.9f, 1));
    g.horizon = sky.GetColor("_HorizonColor", Color(0.85f, 0.9f, 0.95f, 1));
    g.ground = sky.GetColor("_GroundColor", g.horizon);
    return g;
}

}  // namespace engine
