/*
 * Adds a light to the scene's RenderWorld when enabled and removes it when disabled, if that
 * service exists.
 */
#include "engine/render/Light.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Light::OnEnable() {
    scene().Service<RenderWorld>().AddLight(this);
}

void Light::OnDisable() {
    if (auto* world = scene().FindService<RenderWorld>())
        world->RemoveLight(this);
}

}  // namespace engine
