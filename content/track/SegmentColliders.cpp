// Colliders live apart from the mesh helpers: the physics and render headers each define their
// own engine::Bounds, so no file may include both.
#include "content/track/SegmentColliders.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"

namespace content {

using engine::Vector3;

int GameLayer(const char* name) {
    return engine::LayerMask::AddLayer(name);
}

void AddBox(engine::GameObject& object, const Vector3& center, const Vector3& size,
            const char* layer, bool trigger) {
    object.SetLayer(GameLayer(layer));
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    box->SetIsTrigger(trigger);
}

}  // namespace content
