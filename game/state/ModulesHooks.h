#pragma once

#include <functional>
#include <string>

#include "engine/core/MathTypes.h"
#include "game/state/GameTypes.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// The calls Modules makes into the subsystems built on top of the game state (hero, track,
/// pages, rivals, ads). Game state sits below those subsystems, so it cannot name their
/// components; the game's wiring (game/Game.cpp) installs each entry with the real component
/// call. An entry left empty does nothing.
struct ModulesHooks {
    /// `LoadListEnemy.CallStart` on the object that holds the rival loader.
    std::function<void(engine::GameObject& listResources)> loadListEnemy;
    /// `HighItemsController.ResetAllItems` on the object that holds the high-item generator.
    std::function<void(engine::GameObject& poolOthers)> resetAllItems;

    /// Adds the timer panel component to a new panel object.
    std::function<void(engine::GameObject& panel, int numberSlot, TypeItems codeItemNow,
                       engine::Vector2 timeUseItem)>
        addItemPanel;
    /// The `codeItem` of a run-start button on that object; empty when it carries none.
    std::function<std::string(engine::GameObject& button)> codeItemButton;

    /// `HeroController.ResetItemUse` on the hero of the run.
    std::function<void(engine::GameObject& hero)> heroResetItemUse;
    /// `HeroController.ReStart` on the hero of the run.
    std::function<void(engine::GameObject& hero)> heroReStart;
    /// Sets the hero's `statusHero` to `run`.
    std::function<void(engine::GameObject& hero)> heroSetRunning;

    /// For a revive: resets and hides the barrier a collider belongs to, when it may be removed.
    std::function<void(engine::GameObject& collider)> clearBarrierOnReborn;
    /// For a revive: resets and hides the item spot on a collider, unless it is a gate or tunnel.
    std::function<void(engine::GameObject& collider)> clearItemOnReborn;
    /// `EnemyController.ReStart(false)` on the chaser of the main page.
    std::function<void()> restartChaser;

    /// `CallStart` of the result page on a page container's child "MainCamera".
    std::function<void(engine::GameObject& mainCamera)> startPageHighScore;
    std::function<void(engine::GameObject& mainCamera)> startPageOpenMysteryBox;
    std::function<void(engine::GameObject& mainCamera)> startPageAchievement;

    /// `PageMainGame.ReCreateButtonItemBuys`: the run-start buttons show the new stock.
    std::function<void()> recreateButtonItemBuys;
    /// `ADSController.ShowInterstitial` on the ads manager.
    std::function<void()> showInterstitial;
    /// Applies a swipe-threshold offset (reference pixels) to the main page.
    std::function<void(int offset)> updateValueSensitivity;
    /// Enables the share-video button (its ButtonStatus) while a recording waits for upload.
    std::function<void(engine::GameObject& button)> setStatusButShareVideo;
    /// Stores the track's resume point (the body of `Modules::UpdateIndexRunTerrain`).
    std::function<void()> updateIndexRunTerrain;

    /// The social network's share-link dialog (content address, title, description, picture);
    /// the answer gets the dialog's raw answer, cancelled or not.
    std::function<void(const std::string& link, const std::string& title,
                       const std::string& description, const std::string& picture,
                       std::function<void(const std::string& answer)>)>
        shareLinkDialog;
    /// The social network's app-request dialog; the answer's "to" lists the invited ids.
    std::function<void(const std::string& message, const std::string& title, int maxRecipients,
                       std::function<void(const std::string& answer)>)>
        appRequestDialog;
};

}  // namespace game
