/*
 * Builds what an online race needs in the scene: the network manager, the camera for the streamed
 * picture, the dialogs for finding an opponent, the result and a departed opponent, and the live
 * opponent panel. BuildOnlineRace creates the manager on an inactive object, lets the helpers
 * build their parts, stores the references in the manager and the page, and activates the object
 * last. The order matters: the room dialogs must exist before FindDialog, which checks the page's
 * network box to decide how to set up its rooms button.
 */
#include "content/ui/OnlineRace.h"

#include <memory>

#include "content/ui/IconArt.h"
#include "content/ui/RoomDialogs.h"
#include "content/ui/UiKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AssetLocator.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/MessageFindOpponent.h"
#include "game/online/MessageOpponentLeft.h"
#include "game/online/MessageResultOnline.h"
#include "game/online/NetworkMagnager.h"
#include "game/online/RunEffectViewEnemy.h"
#include "game/online/SendViewEnemyNew.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/ColorBGWinLose.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/UiPlaceholder.h"
#include "game/ui/ButtonBackKey.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using game::PageMainGame;

const Color kFrame{1, 0.82f, 0.2f, 1};
const Color kCloseRed{0.85f, 0.25f, 0.25f, 1};
const Color kRoomsBlue{0.2f, 0.5f, 0.95f, 1};

// Takes the bare name: "audioRaceTick" loads audioRaceTick.wav from the sounds folder.
engine::AudioClipRef Sound(const char* name) {
    return engine::AudioClip::Load(engine::AssetLocator::Path("sounds") / (std::string(name) + ".wav"));
}

// A box that still carries a UiPlaceholder counts as not built, just like a null one. The null
// test comes first and guards the component lookup.
bool Built(const PageMainGame::ObjectRef& box) {
    return box && !box->GetComponent<game::UiPlaceholder>();
}

// Server and client streams get the same single component; only the prefab name tells them apart.
engine::Prefab StreamPrefab(const char* name) {
    return engine::Prefab{name, [](GameObject& root) {
                              root.AddComponent<game::SendViewEnemyNew>();
                          }};
}

// An avatar in a round gold frame.
engine::Image* FramedAvatar(GameObject* parent, const char* name, Vector2 at, float size) {
    // The frame is 8 larger than the avatar, a ring 4 wide: 104 around 96. It is created first so
    // that the avatar lies over the disc. Only the avatar image is returned, since that is the
    // part callers fill in later.
    ui::Picture(parent, std::string(name) + "Frame", at, {size + 8, size + 8}, IconArt::Disc(), kFrame);
    return ui::Picture(parent, name, at, {size, size}, IconArt::Avatar());
}

// The camera whose 60 × 80 picture is streamed: it rides the main camera, off until a race.
GameObject* ViewCamera(engine::Scene& scene) {
    GameObject* main = scene.Find("MainCamera");
    GameObject* object = scene.CreateGameObject("CameraRender", main);
    auto* camera = object->AddComponent<engine::Camera>();
    // OpponentPanel shows the live picture at 120 × 160, exactly twice this size; change both
    // together to keep the proportions.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(60, 80);
    // Copies the main camera's view so that the stream shows the same scene. If there is no main
    // camera, the new one keeps its default values.
    if (auto* mainCamera = main ? main->GetComponent<engine::Camera>() : nullptr) {
        camera->fieldOfView = mainCamera->fieldOfView;
        camera->farClipPlane = mainCamera->farClipPlane;
    }
    camera->depth = -10;
    object->SetActive(false);
    return object;
}

GameObject* FindDialog(GameObject& dialogs, PageMainGame& page) {
    GameObject* panel = nullptr;
    GameObject* box = ui::Dialog(&dialogs, "MessageFindOpponent", {420, 340}, &panel);
    auto* find = box->AddComponent<game::MessageFindOpponent>();
    find->audioCount = Sound("audioRaceTick");
    // The title and the cancel label are stored in the page, while the other widgets go to the
    // dialog's own component. All of them hang on the box itself, not on the panel inside it.
    page.textFindOpponents = ui::Label(box, "TextTitle", {0, 130}, {380, 50}, 28, ui::kGold);
    find->myAvatar = FramedAvatar(box, "MyAvatar", {-110, 40}, 96);
    find->enemyAvatar = FramedAvatar(box, "EnemyAvatar", {110, 40}, 96);
    ui::Label(box, "TextVS", {0, 40}, {80, 60}, 40, ui::kGold)->SetText("VS");
    find->textMyName = ui::Label(box, "TextMyName", {-110, -28}, {170, 30}, 20);
    find->textEnemyName = ui::Label(box, "TextEnemyName", {110, -28}, {170, 30}, 20);
    // The spinner, the countdown number and the status text share the centre {0, -75} and would
    // overlap if all were visible at once.
    engine::Image* spinner = ui::Picture(box, "IconLoading", {0, -75}, {44, 44}, IconArt::Arrow(1), ui::kGold);
    find->iconLoading = &spinner->gameObject();
    find->numLoading = ui::Label(box, "NumLoading", {0, -75}, {120, 70}, 60, ui::kGold);
    find->textStatus = ui::Label(box, "TextStatus", {0, -75}, {380, 60}, 16);
    ui::RoundButton close = ui::MakeRoundButton(box, "ButtonClose", {60, -135}, 52, IconArt::Close(),
                                                kCloseRed, ui::On(*find, &game::MessageFindOpponent::ButtonCloseBox));
    close.object->AddComponent<game::ButtonBackKey>();
    // A child of the close button, 76 to its right, so it moves and hides with the button.
    page.textButCancel = ui::Label(close.object, "TextCancel", {76, 0}, {100, 30}, 18);
    // The last argument is false while the network box is null or a placeholder. In that case the
    // component gets no network box either.
    ui::MakeRoundButton(box, "ButtonRooms", {-150, -135}, 52, IconArt::List(), kRoomsBlue,
                        ui::On(*find, &game::MessageFindOpponent::ButtonRooms), Built(page.networkBox));
    if (Built(page.networkBox))
        find->networkBox = page.networkBox;
    return box;
}

// The panel's result clips: the text pops in and holds (the panel's timed call ends the effect).
engine::ControllerRef PanelClips(float seconds) {
    const auto result = [seconds](const char* name) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->Scale("TextMessage")
            .Key(0, engine::Vector3(0.2f))
            .Key(0.25f, engine::Vector3(1.25f))
            .Key(0.4f, engine::Vector3(1))
            .Key(seconds, engine::Vector3(1));
        return clip;
    };
    // A single key at full size, so the text does not stay at a scale left over from an
    // interrupted result.
    auto closed = std::make_shared<engine::AnimationClip>("PanelClosed");
    closed->Scale("TextMessage").Key(0, engine::Vector3(1));
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Closed", closed).AddState("Win", result("PanelWin")).AddState("Lose", result("PanelLose"));
    // The transitions start from any state, so a new result or a close takes effect even while
    // another clip is playing.
    c->AddAnyStateTransition("Win", "TriWin")
        .AddAnyStateTransition("Lose", "TriLose")
        .AddAnyStateTransition("Closed", "TriClose");
    return c;
}

// The opponent panel: avatar, the live picture at 2× in a frame, the loading icon, the result.
void OpponentPanel(PageMainGame& page, game::NetworkMagnager& manager) {
    GameObject* panel = page.panelViewEnemy.get();
    auto* ground = panel->AddComponent<engine::Image>();
    ground->SetColor(Color(0.05f, 0.07f, 0.16f, 0.62f));
    // Keeps the panel's background from catching touches meant for what lies beneath it.
    ground->raycastTarget = false;
    // Added before the label and the clips because both read its values: colorWin for the text
    // colour and timeEffect for the clip length.
    auto* effect = panel->AddComponent<game::RunEffectViewEnemy>();
    ui::Picture(panel, "LiveFrame", {0, -12}, {128, 168}, {}, kFrame);
    engine::Image* live = ui::Picture(panel, "ImageLive", {0, -12}, {120, 160}, {}, Color(0.1f, 0.1f, 0.1f, 1));
    live->SetColor(ui::kInk);
    // Manager and effect hold the same image, so a change made through one is seen by the other.
    manager.imageShowLive = live;
    effect->imageCheck = live;
    effect->avatarEnemy = FramedAvatar(panel, "AvatarEnemy", {-58, 82}, 36);
    engine::Image* loading = ui::Picture(panel, "ImageLoading", {0, -12}, {40, 40}, IconArt::Arrow(1), ui::kGold);
    effect->imageLoading = &loading->gameObject();
    effect->textMessage = ui::Label(panel, "TextMessage", {0, -12}, {150, 120}, 36, effect->colorWin);
    auto* clips = panel->AddComponent<engine::Animator>();
    clips->SetController(PanelClips(effect->timeEffect));
    effect->myAni = clips;
    effect->audioEffect = Sound("audioRaceWin");
    effect->audioEffectLose = Sound("audioRaceLose");
}

GameObject* ResultDialog(GameObject& dialogs) {
    GameObject* panel = nullptr;
    GameObject* box = ui::Dialog(&dialogs, "MessageResultOnline", {300, 120}, &panel);
    // Only the button shows, low, so the hero and the banner above it stay in view.
    panel->SetActive(false);
    if (auto* shade = box->GetComponent<engine::Image>())
        shade->SetColor(Color(0, 0, 0, 0));
    auto* result = box->AddComponent<game::MessageResultOnline>();
    GameObject* okay = ui::Widget(box, "ButtonOkay", {0, -300}, {220, 64});
    okay->AddComponent<engine::Image>()->SetColor(Color(0.2f, 0.7f, 0.3f, 1));
    okay->AddComponent<engine::Button>()->onClick.AddListener(
        ui::On(*result, &game::MessageResultOnline::ButtonOkayClick));
    result->textButOkay = ui::Label(okay, "TextOkay", {0, 0}, {210, 56}, 26);
    result->textButOkay->SetText("OK");
    return box;
}

// Over the menu once the room closed before the start: why, and an OK.
GameObject* OpponentLeftDialog(GameObject& dialogs) {
    GameObject* panel = nullptr;
    GameObject* box = ui::Dialog(&dialogs, "MessageOpponentLeft", {400, 280}, &panel);
    auto* message = box->AddComponent<game::MessageOpponentLeft>();
    // No words are set here for the title, the message or the button; the three labels are handed
    // to the component empty.
    message->textTitle = ui::Label(panel, "TextTitle", {0, 95}, {360, 50}, 30, ui::kGold);
    message->textMessage = ui::Label(panel, "TextMessage", {0, 15}, {360, 100}, 22);
    GameObject* okay = ui::Widget(panel, "ButtonOkay", {0, -90}, {200, 60});
    okay->AddComponent<engine::Image>()->SetColor(Color(0.2f, 0.7f, 0.3f, 1));
    auto* press = okay->AddComponent<engine::Button>();
    press->onClick.AddListener(ui::On(*message, &game::MessageOpponentLeft::ButtonOkayClick));
    press->operation = "MessageOpponentLeft.ButtonOkayClick";
    // Lets the back key act on OK, the only button in this dialog.
    okay->AddComponent<game::ButtonBackKey>();
    message->textButOkay = ui::Label(okay, "TextOkay", {0, 0}, {190, 56}, 26);
    return box;
}

}  // namespace

void BuildOnlineRace(engine::Scene& scene, PageMainGame& page, GameObject& dialogs) {
    GameObject* object = scene.CreateGameObject("NetworkMagnager");
    // Inactive while its fields are filled in, so the manager does not start with half of its
    // references missing.
    object->SetActive(false);
    auto* manager = object->AddComponent<game::NetworkMagnager>();
    manager->tranSyncServer = StreamPrefab("PreSyncServer");
    manager->tranSyncClient = StreamPrefab("PreSyncClient");
    manager->cameraRender = ViewCamera(scene);
    BuildRoomDialogs(dialogs, page);
    // Copied after BuildRoomDialogs, which gets the page to fill in; taken earlier, these would be
    // whatever the page held before.
    manager->roomBox = page.roomBox;
    manager->networkBox = page.networkBox;

    page.findOpponentsBox = FindDialog(dialogs, page);
    manager->messageFindBox = page.findOpponentsBox;
    OpponentPanel(page, *manager);

    // The run HUD hides when the result comes: the backdrop and the banner stand above it.
    if (GameObject* backdrop = page.parentResultOnline.get()) {
        // The false argument keeps the local placement, so the backdrop takes the same position
        // relative to its new parent. It moves first, the banner second, and the result dialog is
        // created after both, which gives their order among the children of the dialogs object.
        backdrop->transform().SetParent(&dialogs.transform(), false);
        auto* ground = backdrop->AddComponent<engine::Image>();
        ground->SetColor(Color(0, 0, 0, 0.4f));
        ground->raycastTarget = false;
        backdrop->AddComponent<game::ColorBGWinLose>()->imageBackground = ground;
    }
    if (GameObject* banner = page.panelTextEffectWinLose.get())
        banner->transform().SetParent(&dialogs.transform(), false);
    page.resultOnlineBox = ResultDialog(dialogs);
    page.opponentLeftBox = OpponentLeftDialog(dialogs);
    manager->opponentLeftBox = page.opponentLeftBox;

    // The button is looked up by its name in the scene. If it is not found, the manager's
    // buttonOnline stays unset and the rest still works as built.
    if (GameObject* online = scene.Find("ButtonOnline")) {
        manager->buttonOnline = online;
        if (auto* look = online->GetComponent<game::ButtonStatus>())
            look->Enable();
    }
    // Must stay the last step: from here on the manager is live and may use any of the references
    // set above.
    object->SetActive(true);
}

}  // namespace content
