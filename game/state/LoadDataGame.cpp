/*
 * Prepares the saved state when the main scene awakes: normal time scale, launch count, saved
 * values, then a check of the chosen hero and board. That check must follow LoadDataSave, or it
 * would judge values the save then replaces.
 */
#include "game/state/LoadDataGame.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "game/state/ChosenCharacters.h"
#include "game/state/Modules.h"

namespace game {
namespace {

constexpr std::string_view kTotalUseGameKey = "SaveTotalUseGame";

}  // namespace

void LoadDataGame::Awake() {
    engine::Screen::SetSleepTimeout(engine::Screen::kSystemSetting);
    engine::Time::SetTimeScale(1);
    CountLaunch();
    Modules::LoadDataSave();
    // The catalogue came with the loading screen, before the save was read.
    CheckChosenCharacters();
    Modules::listResources = listResources;
}

void LoadDataGame::CountLaunch() {
    engine::Prefs* prefs = engine::Prefs::Main();
    if (!prefs)
        return;
    Modules::totalUseGame = prefs->GetInt(kTotalUseGameKey, 0);
    if (Modules::totalUseGame == 0) {
        Modules::SaveNewDateTime("GetSkis");
        Modules::SaveNewDateTime("GetKey");
    }
    // The cap also keeps the count from returning to 0, which would restart the reward clocks: 999
    // becomes 1000, and 1000 stays.
    Modules::totalUseGame = std::min(Modules::totalUseGame + 1, kMaxUseGame);
    prefs->SetInt(kTotalUseGameKey, Modules::totalUseGame);
    prefs->Flush();
}

}  // namespace game
