/*
 * Ties a renderer's enabled state and its private material to the render world. Enabling adds it
 * there and disabling removes it; gaining its own material while enabled removes and re-adds it,
 * so that batching sees the new material.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Material& Renderer::material() {
    // Copies again if sharedMaterial was reassigned since the last copy, because the pointer then
    // no longer matches.
    if (!sharedMaterial || sharedMaterial.get() != ownMaterial_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial)
                                        : std::make_shared<Material>();
        ownMaterial_ = sharedMaterial.get();
        // A batched renderer now has a material of its own and joins another batch.
        Reregister();
    }
    return *sharedMaterial;
}

bool Renderer::SetAnimatedProperty(std::string_view name, const Vector4& value) {
    return material().SetAnimatedProperty(name, value);
}

void Renderer::OnEnable() {
    scene().Service<RenderWorld>().AddRenderer(this);
    registered_ = true;
}

void Renderer::OnDisable() {
    registered_ = false;
    if (auto* world = scene().FindService<RenderWorld>())
        world->RemoveRenderer(this);
}

void Renderer::Reregister() {
    // A disabled renderer needs nothing here, as OnEnable will add it.
    if (!registered_)
        return;
    RenderWorld& world = scene().Service<RenderWorld>();
    world.RemoveRenderer(this);
    world.AddRenderer(this);
}

}  // namespace engine
