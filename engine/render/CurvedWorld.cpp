#include "engine/render/CurvedWorld.h"

#include "engine/render/RenderSettings.h"

namespace engine {

void CurvedWorld::SetHorizontalBend(float v) {
    values_.x = v;
    Apply();
}
void CurvedWorld::SetVerticalBend(float v) {
    values_.y = v;
    Apply();
}
void CurvedWorld::SetHorizontalBias(float v) {
    values_.z = v;
    Apply();
}
void CurvedWorld::SetVerticalBias(float v) {
    values_.w = v;
    Apply();
}

void CurvedWorld::OnEnable() {
    Apply();
}

void CurvedWorld::OnDisable() {
    RenderSettings::SetWorldBend(Vector4(0));
}

void CurvedWorld::Apply() {
    // Values set while switched off are kept and take effect when it is enabled again.
    if (isActiveAndEnabled())
        RenderSettings::SetWorldBend(values_);
}

}  // namespace engine
