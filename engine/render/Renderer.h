#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"

namespace engine {

/// A component the render world draws (mesh renderers, particle systems).
class Renderer : public Component {
public:
    /// The material, shared with whoever else holds it.
    std::shared_ptr<Material> sharedMaterial;
    /// This renderer's own material: copied from the shared one on first use, so changing it
    /// changes only this renderer.
    Material& material();

    /// Adds this renderer's draws for one camera.
    virtual void Collect(const CameraView& view, RenderQueue& queue) = 0;

    /// Forwards to the own material ("_Color" and any property it has).
    bool SetAnimatedProperty(std::string_view name, const Vector4& value) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Takes this renderer out of the render world and back in, so it is sorted anew.
    void Reregister();

private:
    bool registered_ = false;
    const Material* ownMaterial_ = nullptr;
};

}  // namespace engine
