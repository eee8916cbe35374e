/*
 * Takes a JSON snapshot of the running game and can write it to a file. StateDump joins the module
 * fields, the active page names, the hero and the pressable buttons, all read at the moment of the
 * call. The button part walks the object tree down from the scene's roots and keeps a button only
 * if a raycast at its centre lands on it. Its position is then turned from window pixels into the
 * canvas's reference layout.
 */
#include "game/StateDump.h"

#include <cmath>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/progression/ButtonBuyItem.h"
#include "game/progression/ButtonItemBuy.h"
#include "game/progression/ButtonUpgradesItem.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/state/ModulesState.h"
#include "game/state/TypeNames.h"
#include "game/ui/UiPage.h"

namespace game {
namespace {

nlohmann::json Hero() {
    // Without a main character, or one without a HeroController, the result is JSON null, so the
    // "hero" key is present in either case.
    const auto* hero =
        Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
    if (!hero)
        return nullptr;
    const engine::Vector3 p = hero->transform().position();
    return {{"position", {p.x, p.y, p.z}},
            {"lane", hero->laneNew()},
            {"clip", ValueName(hero->clipStarted())},
            {"idHero", hero->idHero}};
}

// Climbs the parent chain from the object itself, so an object counts as under itself; a null
// object gives false.
bool Under(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (const engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == &ancestor)
            return true;
    }
    return false;
}

// The window point back in the reference layout its canvas centres in the window.
engine::Vector2 ToReference(const engine::RectTransform& rect, engine::Vector2 window) {
    const engine::Canvas* canvas = rect.gameObject().GetComponentInParent<engine::Canvas>();
    const engine::Vector2 reference = canvas ? canvas->referenceResolution
                                             : engine::Vector2(480, 800);
    const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height()));
    const float scale = canvas ? canvas->ScaleFor(screen) : rect.canvasScale();
    // Written as a negation so that a NaN scale is caught as well as zero and negative ones,
    // before the division.
    if (!(scale > 0))
        return window;
    // Both layouts share their centre. In a 960 × 1600 window at scale 2, the point (480, 400) is
    // (0, -400) from the centre, and becomes (0, -200) + (240, 400) = (240, 200).
    return (window - screen * 0.5f) / scale + reference * 0.5f;
}

// The item a buy button sells: a run-start button's code, or a shop row's code number.
nlohmann::json ItemOf(const engine::GameObject& object) {
    if (const auto* buy = object.GetComponent<ButtonItemBuy>())
        return buy->codeItem;
    if (const auto* single = object.GetComponent<ButtonBuyItem>())
        return single->codeItem;
    if (const auto* upgrade = object.GetComponent<ButtonUpgradesItem>())
        return upgrade->codeItem;
    return nullptr;
}

void AddButtons(const engine::GameObject& object, const engine::UiSystem& ui, nlohmann::json& out) {
    // An inactive object makes its whole branch inactive, so the walk stops here without visiting
    // the children.
    if (!object.activeInHierarchy())
        return;
    const auto* button = object.GetComponent<engine::Button>();
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (button && rect && button->interactable() && button->isActiveAndEnabled()) {
        const engine::UiRect& r = rect->worldRect();
        const engine::Vector2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        // Under an open dialog's shade a button is shown but takes no press.
        const engine::Graphic* hit = ui.Raycast(centre);
        // The topmost graphic is often a label or icon below the button, hence the ancestor test
        // instead of comparing the objects directly.
        if (hit && Under(&hit->gameObject(), object)) {
            const engine::Vector2 at = ToReference(*rect, centre);
            out.push_back({{"operation", button->operation.empty() ? object.name : button->operation},
                           {"item", ItemOf(object)},
                           {"x", std::round(at.x)},
                           {"y", std::round(at.y)}});
        }
    }
    for (const engine::Transform* child : object.transform().children())
        AddButtons(child->gameObject(), ui, out);
}

}  // namespace

nlohmann::json PressableButtons(const engine::Scene& scene) {
    // Starts as an explicit array so that a scene without buttons or UI gives [] and not null.
    nlohmann::json out = nlohmann::json::array();
    const auto* ui = scene.FindService<engine::UiSystem>();
    if (!ui)
        return out;
    for (const engine::GameObject* root : scene.roots())
        AddButtons(*root, *ui, out);
    return out;
}

nlohmann::json StateDump(const engine::Scene& scene) {
    return {{"modules", ModulesState()},
            {"active", ActivePageNames(scene)},
            {"hero", Hero()},
            {"buttons", PressableButtons(scene)}};
}

bool WriteStateDump(const engine::Scene& scene, const std::filesystem::path& file,
                    std::string& error) {
    std::ofstream out(file, std::ios::trunc);
    if (out)
        out << StateDump(scene).dump(2) << '\n';
    // Pushes the buffered text out now, so that a failed write shows in the stream's state below;
    // left to the destructor, it would go unnoticed.
    out.flush();
    if (!out) {
        error = "cannot write the state dump " + file.string();
        return false;
    }
    return true;
}

}  // namespace game
