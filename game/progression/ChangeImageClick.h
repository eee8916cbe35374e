#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace game {

class RotateZModels;

/// One row of the heroes page's lists: a frame that looks chosen or not, its badge, and the
/// 3D thumbnail that stands in it. The thumbnail lives in the list's own 3D view, drawn by
/// `listCamera` inside the list's viewport, and follows the row as the list scrolls.
class ChangeImageClick : public engine::Component {
public:
    std::string codeObject;
    engine::Sprite spriteFrontButton;
    engine::Color colorFontButton{1, 1, 1, 1};
    engine::Sprite spriteOriginButton;
    engine::Color colorOriginButton{1, 1, 1, 1};

    /// The row's first child: its sale badge.
    engine::Ref<engine::Image> badge;
    /// The thumbnail model; its pivot (the row's second child in the list's view) may turn.
    engine::Ref<engine::GameObject> thumbnail;
    engine::Ref<RotateZModels> turntable;
    /// The camera that draws the list's thumbnails, and how far before it they stand.
    engine::Ref<engine::Camera> listCamera;
    float thumbDistance = 10;
    /// The page the row calls (on the page's main camera object).
    engine::Ref<engine::GameObject> page;

    /// Sends nameFunction with the row's code to the page, then looks chosen.
    void ButtonClick(const std::string& nameFunction);
    void OpenImageFront();
    void CloseImageFront();

    void LateUpdate() override;
    /// What share of the row's width the turning thumbnail may take (0: as built). Its model is
    /// shrunk to it, never grown past its built size: long and wide boards would reach into the
    /// rows beside.
    float thumbShare = 0;

    /// Where a window point (pixels, from the top left) at `distance` before the camera lies.
    static engine::Vector3 WindowToWorld(const engine::Camera& camera, engine::Vector2 window,
                                         float distance);

private:
    void FitThumbnail(const engine::UiRect& row);

    engine::Vector3 builtScale_{1};
    float builtReach_ = -1;
};

}  // namespace game
