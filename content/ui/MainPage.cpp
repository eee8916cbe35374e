/*
 * Wires the main scene together: it creates the canvases, lets the builders fill them and stores
 * the resulting objects in the page's fields. The main canvas holds the touch surface, the run HUD
 * and the menu. The other pages get root canvases of their own that start inactive. Order matters,
 * because later steps read fields set by earlier ones, such as containUIMenu when a menu button is
 * enabled.
 */
#include "content/ui/MainPage.h"

#include <memory>

#include "content/ui/ResultPages.h"
#include "content/ui/HeroesPage.h"
#include "content/ui/RunDialogs.h"
#include "content/ui/ShopPage.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchSurface.h"
#include "engine/ui/UiInputModule.h"
#include "game/online/PageAchievement.h"
#include "game/online/PageHighScore.h"
#include "game/progression/PageOpenMysteryBox.h"
#include "game/progression/PageShopItems.h"
#include "game/state/CheckActiveMain.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/UiPlaceholder.h"

namespace content {

namespace {

using engine::GameObject;
using game::PageMainGame;

// A null parent puts the canvas at the root of the scene. The main page uses order 0 and the other
// pages 5, which places them above it.
GameObject* MakeCanvas(engine::Scene& scene, const char* name, GameObject* parent, int order) {
    GameObject* object = scene.CreateGameObject(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = order;
    object->AddComponent<engine::RectTransform>();
    return object;
}

// The touch surface under the whole page: presses that no control takes become swipes.
void BindTouch(GameObject& canvas, PageMainGame& page) {
    GameObject* area = ui::Fill(&canvas, "TouchSurface");
    auto* touch = area->AddComponent<engine::TouchSurface>();
    // The listeners share this Ref and test it on every event, so touches that arrive after the
    // page is gone are dropped.
    const engine::Ref<PageMainGame> ref(&page);
    // The height is read for each event, not once at binding, so the conversion follows a change
    // of window size.
    auto up = [](engine::Vector2 window) {
        return PageMainGame::ToTouchSpace(window, static_cast<float>(engine::Screen::height()));
    };
    touch->onPress.AddListener([ref, up](engine::Vector2 p) {
        if (ref)
            ref->InputButtonDown(up(p));
    });
    touch->onHold.AddListener([ref, up](engine::Vector2 p) {
        if (ref)
            ref->InputButtonStay(up(p));
    });
    // A release ends the gesture without a position, so the point is ignored.
    touch->onRelease.AddListener([ref](engine::Vector2) {
        if (ref)
            ref->InputButtonUp();
    });
}

// A page shown instead of the main page; its component sits on its child "MainCamera".
template <class Page>
GameObject* PageContainer(engine::Scene& scene, const char* name, bool built = false) {
    // The container is switched off before its child and the page component are added, so they
    // come into being in an inactive hierarchy.
    GameObject* container = MakeCanvas(scene, name, nullptr, 5);
    container->SetActive(false);
    GameObject* camera = scene.CreateGameObject("MainCamera", container);
    camera->AddComponent<Page>();
    // Not built yet: listed under its page's name and never opened from the menu.
    if (!built)
        camera->AddComponent<game::UiPlaceholder>(name);
    return container;
}

}  // namespace

void BuildMainPage(engine::Scene& scene, PageMainGame& page) {
    // Pointers, typed text and the window's size reach the page's controls through this.
    scene.CreateGameObject("EventSystem")->AddComponent<engine::UiInputModule>();
    // The menu and HUD hang below this object, so the page can switch them together through
    // containMainGame.
    GameObject* main = scene.CreateGameObject("ContainMainGame");
    main->AddComponent<game::CheckActiveMain>();
    page.containMainGame = main;
    GameObject* canvas = MakeCanvas(scene, "CanvasMainGame", main, 0);
    // Goes first so that the surface precedes the HUD and the menu among the canvas's children and
    // their controls lie over it.
    BindTouch(*canvas, page);
    page.containUIPlay = BuildRunHud(*canvas, page);
    page.containUIMenu = BuildMenuLayer(*canvas, page);

    GameObject* heroes = MakeCanvas(scene, "PageConstructHero", nullptr, 5);
    heroes->SetActive(false);
    // The heroes page is given the camera that sits on the page's own object.
    BuildHeroesPage(*heroes, page.gameObject().GetComponent<engine::Camera>());
    page.containHeroConstruct = heroes;
    // Passing true leaves out the UiPlaceholder, since the page's content is built by a later call
    // here.
    page.containShopItem = PageContainer<game::PageShopItems>(scene, "PageShopItems", true);
    BuildShopPage(*page.containShopItem, page);
    // The menu drew this button disabled; it is released now that the shop page exists. The name
    // must match the one in the menu's table.
    EnableMenuButton(*page.containUIMenu, "ButtonShop", "PageMainGame.ButtonShopClick");
    page.containAchievement =
        PageContainer<game::PageAchievement>(scene, "PageAchievement", true);
    page.containHighScore = PageContainer<game::PageHighScore>(scene, "PageHighScore", true);
    page.containOpenBox =
        PageContainer<game::PageOpenMysteryBox>(scene, "PageOpenMysteryBox", true);
    BuildAchievementPage(*page.containAchievement);
    BuildHighScorePage(*page.containHighScore);
    BuildMysteryBoxPage(*page.containOpenBox);
    EnableRankButton(*page.containUIMenu);
    BuildDialogs(scene, page);
}

}  // namespace content
