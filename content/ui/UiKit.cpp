/*
 * Builds interface objects under a given parent. Widget and Fill create the child and give it a
 * placed or stretched rectangle, and every other builder here starts from one of them and adds
 * graphics or behaviour. The pointers they return let the caller go on setting up the new object.
 */
#include "content/ui/UiKit.h"

#include "content/ui/IconArt.h"
#include "engine/anim/DialogController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/DeactiveMessageBox.h"

namespace content::ui {

using engine::GameObject;
using engine::Vector2;

GameObject* Widget(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                   Vector2 anchor) {
    GameObject* o = parent->scene().CreateGameObject(name, parent);
    // Place takes the anchor first, while Widget takes it last so that it can default to the
    // centre.
    o->AddComponent<engine::RectTransform>()->Place(anchor, position, size);
    return o;
}

GameObject* Fill(GameObject* parent, const std::string& name) {
    GameObject* o = parent->scene().CreateGameObject(name, parent);
    o->AddComponent<engine::RectTransform>()->Stretch();
    return o;
}

engine::Image* Picture(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                       const engine::Sprite& sprite, const engine::Color& color) {
    auto* image = Widget(parent, name, position, size)->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->preserveAspect = true;
    // A picture takes no presses, so an icon lying on a button leaves them to the button beneath.
    image->raycastTarget = false;
    return image;
}

engine::Text* Label(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                    int fontSize, const engine::Color& color, engine::TextAnchor alignment) {
    auto* text = Widget(parent, name, position, size)->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(alignment);
    text->raycastTarget = false;
    return text;
}

RoundButton MakeRoundButton(GameObject* parent, const std::string& name, Vector2 position,
                            float diameter, const engine::Sprite& icon, const engine::Color& ground,
                            std::function<void()> onClick, bool enabled) {
    RoundButton made;
    made.object = Widget(parent, name, position, {diameter, diameter});
    auto* disc = made.object->AddComponent<engine::Image>();
    disc->SetSprite(IconArt::Disc());
    disc->SetColor(ground);
    made.button = made.object->AddComponent<engine::Button>();
    // An empty function is not added, because calling one throws; such a button simply has no
    // action.
    if (onClick)
        made.button->onClick.AddListener(std::move(onClick));
    // A diameter of 100 gives a 62 by 62 icon. Its corners lie about 44 from the centre, inside
    // the disc's radius of 50.
    engine::Image* mark =
        Picture(made.object, "Icon", {0, 0}, {diameter * 0.62f, diameter * 0.62f}, icon);
    // The pictures and both ground colours are set before Enable or Disable is called, so the
    // first state is applied to a filled-in component.
    auto* status = made.object->AddComponent<game::ButtonStatus>();
    status->myBackground = disc;
    status->myIcon = mark;
    status->enableColorBackground = ground;
    status->disableColorBackground = engine::Color(0.38f, 0.4f, 0.46f, 0.85f);
    if (enabled)
        status->Enable();
    else
        status->Disable();
    return made;
}

GameObject* Dialog(GameObject* parent, const std::string& name, Vector2 panelSize,
                   GameObject** panel) {
    GameObject* dialog = Fill(parent, name);
    auto* shade = dialog->AddComponent<engine::Image>();
    shade->SetColor(kShade);  // also keeps presses off the play area while it is open
    // The panel is a child of the shade, so hiding the dialog object hides both.
    GameObject* body = Widget(dialog, "Panel", {0, 0}, panelSize);
    body->AddComponent<engine::Image>()->SetColor(kNightPanel);
    engine::DialogController::AddTo(*dialog);
    dialog->AddComponent<game::DeactiveMessageBox>();
    dialog->SetActive(false);
    // Callers that pass no pointer get only the outer object. Content meant to sit inside the
    // dialog belongs under the panel, not under the returned object.
    if (panel)
        *panel = body;
    return dialog;
}

}  // namespace content::ui
