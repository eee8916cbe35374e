#include "engine/render/Renderer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Material& Renderer::material() {
    if (!sharedMaterial || sharedMaterial.get() != ownMaterial_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial)
                                        : std::make_shared<Material>();
        ownMaterial_ = sharedMaterial.get();
        // A batched renderer now has a material of its own and joins another batch.
        if (auto* world = scene().FindService<RenderWorld>(); world && isActiveAndEnabled()) {
            world->RemoveRenderer(this);
            world->AddRenderer(this);
        }
    }
    return *sharedMaterial;
}

bool Renderer::SetAnimatedProperty(std::string_view name, const Vector4& value) {
    return material().SetAnimatedProperty(name, value);
}

void Renderer::OnEnable() {
    scene().Service<RenderWorld>().AddRenderer(this);
}

void Renderer::OnDisable() {
    if (auto* world = scene().FindService<RenderWorld>())
        world->RemoveRenderer(this);
}

}  // namespace engine
