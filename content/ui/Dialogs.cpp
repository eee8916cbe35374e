/*
 * Creates the canvas shared by the dialogs, calls each builder in turn and stores the returned
 * boxes on the page. Once the boxes exist, the settings dialog and the language list are linked to
 * each other. The page is both input and output here, so builders that read its fields depend on
 * what was set earlier.
 */
#include "content/ui/CooldownDialogs.h"
#include "content/ui/LanguageList.h"
#include "content/ui/MainPage.h"
#include "content/ui/MissionDialogs.h"
#include "content/ui/OnlineRace.h"
#include "content/ui/RateDialog.h"
#include "content/ui/RunEndDialogs.h"
#include "content/ui/RunDialogs.h"
#include "content/ui/SocialDialogs.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/MessageListLanguage.h"
#include "game/ui/MessageSetting.h"
#include "game/ui/PageMainGame.h"

namespace content {

using engine::GameObject;
using game::PageMainGame;


void BuildDialogs(engine::Scene& scene, PageMainGame& page) {
    GameObject* canvas = scene.CreateGameObject("CanvasDialogs");
    auto* dialogs = canvas->AddComponent<engine::Canvas>();
    // Canvases with a higher order, such as the debug label's 200, lie above the dialogs.
    dialogs->sortingOrder = 10;
    dialogs->followsUserScale = true;
    canvas->AddComponent<engine::RectTransform>();

    page.mesSetting = BuildSettingsDialog(*canvas);
    BuildPauseDialogs(*canvas, page);
    BuildSocialDialogs(scene, *canvas, page);
    BuildMissionDialogs(*canvas, page);
    BuildCooldownDialogs(*canvas, page);
    page.rateBox = BuildRateDialog(*canvas);
    page.mesSaveMeBox = BuildSaveMeDialog(*canvas);
    page.mesNotEnoughKey = BuildBuyKeysDialog(*canvas, page);
    DrawCrackGlass(page);
    page.listLanguageBox = BuildLanguageListDialog(*canvas);
    // Both boxes named here must already be on the page, so this has to stay below the calls that
    // create them.
    if (auto* list = page.listLanguageBox->GetComponent<game::MessageListLanguage>()) {
        list->settingBox = page.mesSetting;
        list->pauseBox = page.mesPauseGame;
    }
    // The link back, from the settings to the list.
    if (auto* setting = page.mesSetting->GetComponent<game::MessageSetting>())
        setting->listLanguages = page.listLanguageBox;

    BuildBonusFirstDialog(*canvas, page);
    BuildOnlineRace(scene, page, *canvas);
}

}  // namespace content
