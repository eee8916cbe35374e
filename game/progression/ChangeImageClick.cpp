#include "game/progression/ChangeImageClick.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/run/hero/RotateZModels.h"
#include "game/state/Modules.h"

namespace game {

void ChangeImageClick::ButtonClick(const std::string& nameFunction) {
    if (page)
        page->SendMessage(nameFunction, codeObject);
    OpenImageFront();
}

void ChangeImageClick::OpenImageFront() {
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        image->SetSprite(spriteFrontButton);
        image->SetColor(colorFontButton);
    }
    if (thumbnail)
        Modules::SetLayer(thumbnail.get(), "Default", true);
    if (turntable)
        turntable->StartRotate();
}

void ChangeImageClick::CloseImageFront() {
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        image->SetSprite(spriteOriginButton);
        image->SetColor(colorOriginButton);
    }
    // The darker light of this layer dims the rows not chosen.
    if (thumbnail)
        Modules::SetLayer(thumbnail.get(), "TKW-Night", true);
    if (turntable)
        turntable->StopRotate();
}

engine::Vector3 ChangeImageClick::WindowToWorld(const engine::Camera& camera,
                                                engine::Vector2 window, float distance) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const engine::Vector4 r = camera.rect;
    // The viewport in window pixels, y down.
    const float left = r.x * width;
    const float top = height - (r.y + r.w) * height;
    const float vw = std::max(1.0f, r.z * width);
    const float vh = std::max(1.0f, r.w * height);
    const float unitsPerPixel =
        2 * distance * std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180) / vh;
    const float dx = (window.x - (left + vw / 2)) * unitsPerPixel;
    const float dy = ((top + vh / 2) - window.y) * unitsPerPixel;
    const engine::Transform& t = camera.transform();
    return t.position() + t.forward() * distance + t.right() * dx + t.up() * dy;
}

void ChangeImageClick::LateUpdate() {
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect || !listCamera || !turntable)
        return;
    const engine::UiRect& r = rect->worldRect();
    const engine::Vector2 centre(r.x + r.width / 2, r.y + r.height * 0.58f);
    turntable->transform().SetPosition(WindowToWorld(*listCamera, centre, thumbDistance));
}

}  // namespace game
