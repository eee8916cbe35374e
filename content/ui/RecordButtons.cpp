/*
 * Creates the recorder object, then binds the recording controls of a menu that already exists.
 * The record button is found by name and the upload button through the page's reference, so
 * containUIMenu and butShareVideo must be set before this runs.
 */
#include "content/ui/RecordButtons.h"

#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/services/Recorder.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/PageMainGame.h"

namespace content {

void BuildRecordButtons(engine::Scene& scene, game::PageMainGame& page) {
    using engine::GameObject;
    scene.CreateGameObject("Recorder")->AddComponent<game::Recorder>();
    GameObject* menu = page.containUIMenu.get();
    GameObject* record = game::Modules::GetChildObject(menu, "ButtonRecord");
    // Without a record button there is nothing to place stop beside, so the set-up ends here and
    // upload stays unbound as well.
    if (!record)
        return;
    if (auto* status = record->GetComponent<game::ButtonStatus>())
        status->Enable();
    if (auto* button = record->GetComponent<engine::Button>())
        button->operation = "PageMainGame.ButtonRecord";
    if (GameObject* icon = game::Modules::GetChildObject(record, "Icon"))
        page.imgRecordIcon = icon->GetComponent<engine::Image>();
    page.colorRecordStop = engine::Color(1, 1, 1, 1);
    page.colorRecordStart = engine::Color(1, 0.25f, 0.25f, 1);

    // Stop sits beside record.
    const engine::Vector2 at = record->GetComponent<engine::RectTransform>()->anchoredPosition();
    // The place is read from record once, so a changed menu layout carries stop along, but a later
    // move of record does not.
    ui::MakeRoundButton(menu, "ButtonStopRecord", {at.x + 62, at.y}, 40, IconArt::Close(),
                        engine::Color(0.9f, 0.3f, 0.35f, 1),
                        ui::On(page, &game::PageMainGame::ButtonStopRecord))
        .button->operation = "PageMainGame.ButtonStopRecord";

    GameObject* upload = page.butShareVideo.get();
    // An unset reference and an object without a Button both end as null and skip the binding.
    if (auto* button = upload ? upload->GetComponent<engine::Button>() : nullptr) {
        button->operation = "PageMainGame.ButtonUploadVideo";
        // The reference is tested at each press, and butShareVideo is read then too, not when the
        // listener is made.
        button->onClick.AddListener([ref = engine::Ref<game::PageMainGame>(&page)] {
            if (ref)
                ref->ButtonUploadVideo(ref->butShareVideo.get());
        });
    }
}

}  // namespace content
