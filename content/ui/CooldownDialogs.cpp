/*
 * Builds two waiting dialogs from one template, so they differ only in component type, name,
 * picture, glow colour and linked menu counter. Build lays out the widgets and stores them in the
 * dialog component's fields, while clicks go to handlers of the shared base CooldownDialog. The
 * finished boxes are handed to the page, and then the "+" button in each counter pill is switched
 * on. The page's counter texts and pills must be set before this runs, because they are read here.
 */
#include "content/ui/CooldownDialogs.h"

#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/CooldownKey.h"
#include "game/progression/CooldownSkis.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/ButtonBackKey.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

const Color kVideo{0.16f, 0.55f, 0.95f, 1};
const Color kClose{0.9f, 0.3f, 0.35f, 1};
const Color kTrack{0.05f, 0.07f, 0.16f, 1};

template <class Dialog>
GameObject* Build(GameObject& canvas, const char* name, const engine::Sprite& art,
                  const Color& glow, const engine::Ref<engine::Text>& counter) {
    GameObject* panel = nullptr;
    // Two objects come back: the box, which carries the dialog component and is returned to the
    // page, and through the last argument the panel that holds the widgets.
    GameObject* box = ui::Dialog(&canvas, name, {400, 460}, &panel);
    auto* dialog = box->AddComponent<Dialog>();
    dialog->messageBox = box;
    dialog->textNumMenu = counter;
    dialog->textTitle = ui::Label(panel, "TextTitle", {0, 190}, {300, 50}, 28, ui::kGold);
    ui::Picture(panel, "Glow", {0, 85}, {150, 150}, IconArt::Disc(), glow);
    ui::Picture(panel, "Art", {0, 85}, {112, 112}, art);
    dialog->textInfo = ui::Label(panel, "TextInfo", {0, -10}, {360, 50}, 18, ui::kInk);

    // The waiting time's bar: a dark track and the fill over it.
    ui::Picture(panel, "BarTrack", {0, -56}, {300, 26}, IconArt::Panel(), kTrack)
        ->preserveAspect = false;
    // At 292 x 18 inside the 300 x 26 track, the fill leaves a dark border of 4 units on each
    // side.
    engine::Image* bar = ui::Picture(panel, "RunProgress", {0, -56}, {292, 18}, IconArt::Panel(),
                                     ui::kGold);
    bar->preserveAspect = false;
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->fillOrigin = engine::Image::Left;
    // The bar starts empty and grows from its left edge as the fill amount rises towards 1.
    bar->SetFillAmount(0);
    dialog->runProgress = bar;
    dialog->textStatus = ui::Label(panel, "TextStatus", {0, -94}, {360, 34}, 22, ui::kInk);

    // The base class is spelled out because the handlers belong to it, so Dialog has to derive
    // from CooldownDialog. The operation text takes the dialog's name, as in
    // "CooldownKey.ButtonViewAdsClick", which keeps the two dialogs' buttons apart.
    ui::MakeRoundButton(panel, "ButtonViewAds", {0, -170}, 84, IconArt::Video(), kVideo,
                        ui::On<game::CooldownDialog>(*dialog, &game::CooldownDialog::ButtonViewAdsClick))
        .button->operation = std::string(name) + ".ButtonViewAdsClick";
    ui::RoundButton close = ui::MakeRoundButton(
        panel, "ButtonClose", {180, 212}, 48, IconArt::Close(), kClose,
        ui::On<game::CooldownDialog>(*dialog, &game::CooldownDialog::ButtonCloseClick));
    close.button->operation = std::string(name) + ".ButtonCloseClick";
    close.object->AddComponent<game::ButtonBackKey>();
    return box;
}

// The counter's "+" leads to its dialog now.
void EnableMore(const engine::Ref<GameObject>& pill, const char* operation) {
    // A pill without this child is left as it is. The status and the button are looked up
    // separately, so either may be absent.
    GameObject* more = game::Modules::GetChildObject(pill.get(), "ButtonMore");
    if (!more)
        return;
    if (auto* status = more->GetComponent<game::ButtonStatus>())
        status->Enable();
    if (auto* button = more->GetComponent<engine::Button>())
        button->operation = operation;
}

}  // namespace

void BuildCooldownDialogs(GameObject& canvas, game::PageMainGame& page) {
    page.getKeysBox = Build<game::CooldownKey>(canvas, "CooldownKey", IconArt::Key(),
                                               Color(0.3f, 0.8f, 1, 0.35f), page.textTotalKeys);
    page.getSkisBox = Build<game::CooldownSkis>(canvas, "CooldownSkis", IconArt::Board(),
                                                Color(0.8f, 0.4f, 1, 0.35f), page.textTotalSkis);
    EnableMore(page.parentKey, "PageMainGame.ButtonKeyMenuClick");
    EnableMore(page.parentSkis, "PageMainGame.ButtonSkisMenuClick");
}

}  // namespace content
