/*
 * Turns presses into hero moves and hoverboard rides. A press runs through InputButtonDown,
 * InputButtonStay while held and InputButtonUp, with startPos, oldTap, firstSwipe and oldSwipe
 * carrying its state between them. Down checks for a double tap and arms firstSwipe; Stay fires at
 * most one swipe and disarms it. Swipes and key moves meet in MoveHero, which does nothing without
 * a hero.
 */
#include <cmath>

#include "engine/platform/Screen.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/ui/PageMainGame.h"

namespace game {

namespace {

// About 1414 pixels from the corner (0, 0), so that the press after a reset counts as a first tap.
constexpr engine::Vector2 kNoTap{-1000, -1000};

float ScreenWidth() {
    return static_cast<float>(engine::Screen::width());
}

float ScreenHeight() {
    return static_cast<float>(engine::Screen::height());
}

}  // namespace

engine::Vector2 PageMainGame::ToTouchSpace(engine::Vector2 window, float screenHeight) {
    return {window.x, screenHeight - window.y};
}

void PageMainGame::ApplySensitivity(int offset) {
    // Starts from the configured distance each time, so repeated calls do not add up: 50 with
    // offset 10 gives 60 however often it runs.
    minSwipeDistX = originSwipeDistX + static_cast<float>(offset);
    minSwipeDistY = originSwipeDistY + static_cast<float>(offset);
}

void PageMainGame::InputButtonDown(engine::Vector2 p) {
    // Scales with the window: one twice as wide as KTCScenes.x gives 20 pixels.
    const float radius = ScreenWidth() / Modules::KTCScenes.x * 10;
    const float d = std::hypot(p.x - oldTap.x, p.y - oldTap.y);
    if (d > radius) {
        oldTap = p;
        Invoke("ResetDoubleTap", 0.25f, [this] { ResetDoubleTap(); });
    } else {
        DoubleTap();
        oldTap = kNoTap;
    }
    startPos = p;
    firstSwipe = true;
}

void PageMainGame::ResetDoubleTap() {
    oldTap = kNoTap;
}

void PageMainGame::InputButtonStay(engine::Vector2 q) {
    if (!firstSwipe)
        return;
    const float dx = std::abs(q.x - startPos.x);
    const float dy = std::abs(q.y - startPos.y);
    // The longer axis decides alone: a mostly sideways drag still short of its threshold is not
    // tried as vertical.
    if (dx > dy) {
        if (dx > minSwipeDistX * ScreenWidth() / Modules::KTCScenes.x)
            Swipe(q.x > startPos.x ? "right" : "left");
        return;
    }
    // A tie counts as vertical.
    if (dy > minSwipeDistY * ScreenHeight() / Modules::KTCScenes.y)
        Swipe(q.y > startPos.y ? "up" : "down");
}

void PageMainGame::InputButtonUp() {
    firstSwipe = false;
    oldSwipe.clear();
}

void PageMainGame::Swipe(std::string_view direction) {
    const bool first = oldSwipe.empty();
    oldSwipe = std::string(direction);
    firstSwipe = false;
    MoveHero(direction, first);
}

void PageMainGame::KeySwipe(std::string_view direction) {
    // A key is a press of its own: always the first move, whatever a finger is doing.
    MoveHero(direction, true);
}

void PageMainGame::MoveHero(std::string_view direction, bool first) {
    HeroController* hero = Hero();
    if (!hero)
        return;
    if (direction == "right")
        hero->MoveRight(first);
    else if (direction == "left")
        hero->MoveLeft(first);
    else if (direction == "up")
        hero->MoveUp(first);
    else if (direction == "down")
        hero->MoveDown(first);
}

void PageMainGame::DoubleTap() {
    if (HeroController* hero = Hero())
        hero->UseSkis();
}

}  // namespace game
