/*
 * Switches a list row between its chosen and unchosen look and keeps a 3D model standing inside
 * the row's 2D frame. OpenImageFront and CloseImageFront change the sprite, colour, layer and
 * turning. LateUpdate maps a point of the row through the list camera into the world and moves the
 * turntable there, then FitThumbnail scales the model to the row's width.
 */
#include "game/progression/ChangeImageClick.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/run/hero/RotateZModels.h"
#include "game/state/Modules.h"

namespace game {

// Only this row changes here; a row chosen earlier keeps its look until CloseImageFront is called
// on it.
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
    // The rect holds shares of the window with y measured from the bottom: y 0.25 and height 0.5
    // in an 800-pixel window give a top of 800 - 600 = 200.
    const float top = height - (r.y + r.w) * height;
    const float vw = std::max(1.0f, r.z * width);
    // Kept at 1 or more because unitsPerPixel divides by it.
    const float vh = std::max(1.0f, r.w * height);
    // The view is 2 * distance * tan(fov / 2) units high. At distance 10 and 60 degrees that is
    // about 11.55, so over 400 pixels each one covers about 0.029 units.
    const float unitsPerPixel =
        2 * distance * std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180) / vh;
    const float dx = (window.x - (left + vw / 2)) * unitsPerPixel;
    // Window y grows downwards while up() points upwards, so the subtraction is the reverse of the
    // one for dx.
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
    if (thumbShare > 0)
        FitThumbnail(r);
}

namespace {

// How far the furthest corner of the meshes under `pivot` lies from its turning axis (its own
// z), in world units.
float TurningReach(const engine::GameObject& pivot) {
    const engine::Transform& turn = pivot.transform();
    const engine::Vector3 axis = turn.forward();
    float reach = 0;
    for (const engine::MeshRenderer* part : pivot.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!part->mesh)
            continue;
        const engine::MeshBounds& b = part->mesh->bounds();
        // The three bits of corner choose max or min for x, y and z: corner 5 is max x, min y, max
        // z.
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 local(corner & 1 ? b.max.x : b.min.x,
                                        corner & 2 ? b.max.y : b.min.y,
                                        corner & 4 ? b.max.z : b.min.z);
            const engine::Vector3 v = part->transform().TransformPoint(local) - turn.position();
            // Removing the part of v that runs along the axis leaves the radius the corner sweeps
            // as the pivot turns.
            reach = std::max(reach, glm::length(v - axis * glm::dot(v, axis)));
        }
    }
    return reach;
}

}  // namespace

void ChangeImageClick::FitThumbnail(const engine::UiRect& row) {
    if (!thumbnail || thumbnail->transform().children().empty() || row.width <= 0)
        return;
    engine::Transform& model = *thumbnail->transform().children().front();
    // A negative reach means not measured yet. Scale and reach are taken once, before the first
    // fit, because measuring an already shrunk model would build one fit upon another.
    if (builtReach_ < 0) {
        builtScale_ = model.localScale();
        builtReach_ = TurningReach(*thumbnail);
    }
    // The row's width where the thumbnail stands; it follows the window's size.
    const float y = row.y + row.height / 2;
    const float width =
        glm::length(WindowToWorld(*listCamera, {row.x + row.width, y}, thumbDistance) -
                    WindowToWorld(*listCamera, {row.x, y}, thumbDistance));
    // Seen from near by, the end turned towards the camera looks larger: a reach r at distance
    // d spans up to 2 r d / (d - r) across the view.
    const float room = thumbShare * width;
    const float reach = builtReach_;
    const float d = thumbDistance;
    // Solving 2 r d / (d - r) = room gives r = room * d / (2 * d + room). With d = 10 and room =
    // 5, r is 2: a built reach of 4 is scaled by 0.5, and a reach of 1 keeps its size.
    const float fit = reach > 0 ? std::min(1.0f, room * d / (reach * (2 * d + room))) : 1.0f;
    model.SetLocalScale(builtScale_ * fit);
}

}  // namespace game
