/*
 * Runs a two-player race over a relay room by turning the room client's callbacks and remote calls
 * into changes of the name list, the dialogs and the picture streams. OnEnable binds the
 * callbacks; after that a guest announces its name with AskJoinRoom and the master answers with
 * the whole list in SendJoinRoom. The start goes through SendSyncServer, SendSyncClient and
 * SendStartGame, and each side instantiates its own stream object on the way.
 * Modules::startViewOnline marks a running race and decides how a departure or a lost connection
 * is treated. Leaving the room or losing the connection ends in ResetRoom, which drops the
 * streams, the names and the handshake state.
 */
#include "game/online/NetworkMagnager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/NetworkView.h"
#include "engine/render/Camera.h"
#include "engine/net/RoomService.h"
#include "engine/net/protocol/NameRules.h"
#include "engine/render/JpegCodec.h"
#include "engine/ui/Image.h"
#include "game/online/MessageFindOpponent.h"
#include "game/online/MessageNetwork.h"
#include "game/online/MessageOpponentLeft.h"
#include "game/online/RunEffectViewEnemy.h"
#include "game/online/SendViewEnemy.h"
#include "game/online/SendViewEnemyNew.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/PageMainGame.h"

namespace game {

using engine::net::CallTarget;

namespace {

// The picture scaled down (nearest pixel) so neither side passes `side`; smaller ones as they are.
engine::PixelImage FitWithin(const engine::PixelImage& image, int side) {
    const int longest = std::max(image.width, image.height);
    if (longest <= side)
        return image;
    engine::PixelImage out;
    // Both sides shrink by side / longest in whole numbers: 400 × 300 with side 128 gives 128 ×
    // 96. The lower bound of 1 matters for very thin pictures: 1000 × 2 would otherwise get a
    // height of 2 * 128 / 1000 = 0.
    out.width = std::max(1, image.width * side / longest);
    out.height = std::max(1, image.height * side / longest);
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        // Rounding down keeps the source row below image.height: shrinking 300 rows to 96, the
        // last row, 95, reads row 95 * 300 / 96 = 296.
        const int from = y * image.height / out.height;
        for (int x = 0; x < out.width; ++x) {
            // This is a pixel index, not a byte offset; the copy multiplies it by four for the
            // RGBA bytes.
            const int at = from * image.width + x * image.width / out.width;
            std::copy_n(image.rgba.begin() + std::size_t(at) * 4, 4,
                        out.rgba.begin() + (std::size_t(y) * out.width + x) * 4);
        }
    }
    return out;
}

}  // namespace

void NetworkMagnager::Awake() {
    // Published so that other components, such as the lobby's Manager(), can find this object.
    Modules::networkManager = &gameObject();
    RegisterOperation("ResetRoom", [this] { ResetRoom(); });
    RegisterOperation("CancelRoom", [this] { CancelRoom(); });
    RegisterOperation("KickPlayer", [this] { KickPlayer(); });
    RegisterOperation("StartGame", [this] { StartGame(); });
}

void NetworkMagnager::OnEnable() {
    // Enabling can happen more than once; without this flag a second time would register the
    // prefabs again and replace receiveImage.
    if (bound_)
        return;
    bound_ = true;
    // Every call here is addressed to kViewNumber, so a view added on this side must carry that
    // number. A view already on the object is kept as it is.
    if (!gameObject().GetComponent<engine::net::NetworkView>())
        gameObject().AddComponent<engine::net::NetworkView>()->viewID = kViewNumber;
    receiveImage = std::make_shared<engine::PixelImage>();
    receiveImage->width = receiveImage->height = kAvatarSize;
    // Starts as an opaque white square: 128 * 128 pixels of four bytes, 65536 bytes of 255.
    receiveImage->rgba.assign(std::size_t(kAvatarSize) * kAvatarSize * 4, 255);
    for (const engine::Prefab* prefab : {&tranSyncServer, &tranSyncClient}) {
        if (*prefab)
            rooms().RegisterPrefab(*prefab);
    }
    BindCallbacks();
}

engine::net::RoomService& NetworkMagnager::rooms() const {
    return scene().Service<engine::net::RoomService>();
}

engine::net::RoomClient& NetworkMagnager::client() const { return rooms().client(); }

void NetworkMagnager::BindCallbacks() {
    auto& c = client();
    c.onCall = [this](const engine::net::RemoteCall& call) { OnCall(call); };
    c.onCreatedRoom = [this] { OnCreatedRoom(); };
    c.onJoinedRoom = [this] { OnJoinedRoom(); };
    // CancelRoom relies on this binding: it only asks to leave, and the clean-up comes through
    // here.
    c.onLeftRoom = [this] { ResetRoom(); };
    c.onOtherLeft = [this](std::int32_t) { OnOtherLeft(); };
    c.onDisconnected = [this] { OnDisconnected(); };
    // Both the browser and the quick match can ask for a random room, so the failure goes to the
    // browser if it is open and to the quick match otherwise. The create and join failures below
    // are passed to the browser only.
    c.onRandomJoinFailed = [this](const std::string&) {
        if (MessageNetwork* browser = OpenBrowser())
            browser->OnRandomJoinFailed();
        else if (auto* find = messageFindBox ? messageFindBox->GetComponent<MessageFindOpponent>() : nullptr)
            find->OnRandomJoinFailed();
    };
    c.onCreateFailed = [this](const std::string&) {
        if (MessageNetwork* browser = OpenBrowser())
            browser->OnCreateFailed();
    };
    c.onJoinFailed = [this](const std::string&) {
        if (MessageNetwork* browser = OpenBrowser())
            browser->OnJoinFailed();
    };
    c.onStream = [this](std::int32_t view, std::int32_t sender,
                        const std::vector<std::string>& items) { OnStream(view, sender, items); };
}

MessageNetwork* NetworkMagnager::OpenBrowser() const {
    return networkBox && networkBox->activeSelf() ? networkBox->GetComponent<MessageNetwork>() : nullptr;
}

// Room operations.

void NetworkMagnager::CancelRoom() {
    if (client().inRoom())
        client().LeaveRoom();
}

void NetworkMagnager::DisconectNetwork() { client().Disconnect(); }

void NetworkMagnager::KickPlayer() {
    if (!client().isMaster() || Modules::listNamePlayer.size() < 2)
        return;
    // Index 1 is the guest, because OnCreatedRoom lists the master first. This is a request: the
    // guest's own SendKickPlayer makes it leave.
    client().Call(kViewNumber, "SendKickPlayer", CallTarget::others, {Modules::listNamePlayer[1]});
}

void NetworkMagnager::StartGame() {
    auto& c = client();
    // The race needs exactly two actors. handshake_ makes a second press do nothing until a reset
    // or a newly entered room clears it.
    if (!c.isMaster() || c.actors().size() != 2 || handshake_)
        return;
    handshake_ = true;
    c.SetRoomOpen(false);
    // The stream object is instantiated before the call goes out, because the guest looks it up by
    // name as soon as SendSyncServer reaches it.
    syncWrite = rooms().Instantiate(tranSyncServer.name);
    StartStream(syncWrite.get(), true);
    c.Call(kViewNumber, "SendSyncServer", CallTarget::others);
}

void NetworkMagnager::SyncAvatar() {
    if (!Modules::fbMyAvatar) {
        client().Call(kViewNumber, "SendNullAvatar", CallTarget::others);
        return;
    }
    // The other side takes at most 128 × 128, and a reliable call carries at most 16 KiB:
    // shrink the picture, then lower the quality until it fits.
    const engine::PixelImage avatar = FitWithin(*Modules::fbMyAvatar.texture, kAvatarSize);
    // A lower quality is tried only if encoding gave nothing or the call was not accepted. When
    // all four fail, the other side is told there is no picture, which clears its avatar instead
    // of leaving it waiting.
    for (int quality : {85, 60, 35, 15}) {
        const std::string jpeg = engine::JpegCodec::Encode(avatar, quality);
        if (!jpeg.empty() && client().Call(kViewNumber, "SendSyncAvatar", CallTarget::others, {jpeg}))
            return;
    }
    client().Call(kViewNumber, "SendNullAvatar", CallTarget::others);
}

void NetworkMagnager::ResetRoom() {
    // The room is told to drop our stream object only while we are in one; the local object is
    // destroyed either way. The view's number has to be read before that.
    if (engine::GameObject* mine = syncWrite.get()) {
        if (auto* view = mine->GetComponent<engine::net::NetworkView>(); view && client().inRoom())
            client().Destroy(view->viewID);
        scene().Destroy(mine);
    }
    if (engine::GameObject* theirs = syncRead.get())
        scene().Destroy(theirs);
    syncWrite = {};
    syncRead = {};
    if (cameraRender)
        cameraRender->SetActive(false);
    // Cleared directly and not through SetNames: the lobby and the quick match, which SetNames
    // would refresh, are both hidden below.
    Modules::listNamePlayer.clear();
    askedJoin_ = false;
    handshake_ = false;
    // A race that ends before its panel came up (the panel shows a second into the run) is
    // still a loss: without the panel's result the run would go on with no way out.
    if (Modules::startViewOnline)
        ShowOpponentResult(false);
    if (buttonOnline)
        if (auto* look = buttonOnline->GetComponent<ButtonStatus>())
            look->Enable();
    // The hidden quick match must not tick on through a countdown for a room that is gone.
    if (auto* find = messageFindBox ? messageFindBox->GetComponent<MessageFindOpponent>() : nullptr)
        find->CancelInvoke("RunCountTime");
    for (const auto* box : {&messageFindBox, &roomBox}) {
        if (*box)
            (*box)->SetActive(false);
    }
}

// Room callbacks.

void NetworkMagnager::OnCreatedRoom() {
    askedJoin_ = false;
    handshake_ = false;
    // The creator takes index 0, and the guest is later appended at index 1; KickPlayer and the
    // lobby depend on that order.
    SetNames({Modules::namePlayOnline});
    if (MessageNetwork* browser = OpenBrowser())
        browser->OnInRoom();
    else if (auto* find = messageFindBox ? messageFindBox->GetComponent<MessageFindOpponent>() : nullptr)
        find->OnCreatedRoom();
}

void NetworkMagnager::OnJoinedRoom() {
    askedJoin_ = false;
    handshake_ = false;
    // The master has listed its own name in OnCreatedRoom, so only a guest announces itself.
    if (!client().isMaster())
        client().Call(kViewNumber, "AskJoinRoom", CallTarget::master, {Modules::namePlayOnline});
    if (MessageNetwork* browser = OpenBrowser())
        browser->OnInRoom();
}

void NetworkMagnager::OnOtherLeft() {
    // Before the start the room closes under the player: say why, or the menu just comes back.
    const bool waiting = WaitingForStart();
    if (Modules::startViewOnline)
        ShowOpponentResult(true);
    // Leaving leads to ResetRoom, which hides the quick match and the lobby, so `waiting` has to
    // be read before this call.
    CancelRoom();
    if (auto* message = waiting && opponentLeftBox ? opponentLeftBox->GetComponent<MessageOpponentLeft>() : nullptr)
        message->ShowMessageBox();
}

bool NetworkMagnager::WaitingForStart() const {
    if (Modules::startViewOnline)
        return false;
    // An active quick match with isClose set no longer counts as waiting, whereas the lobby counts
    // whenever it is active.
    auto* find = messageFindBox && messageFindBox->activeSelf()
                     ? messageFindBox->GetComponent<MessageFindOpponent>()
                     : nullptr;
    return (find && !find->isClose) || (roomBox && roomBox->activeSelf());
}

void NetworkMagnager::OnDisconnected() {
    // During a race a lost connection adds one to Modules::failNow. ResetRoom then shows the lost
    // result, as startViewOnline is still set.
    if (Modules::startViewOnline)
        Modules::failNow += 1;
    ResetRoom();
}

// `gameWin` is seen from this player's side: true when the opponent left a running race, false
// when ResetRoom ends one. The panel is activated before its effect starts.
void NetworkMagnager::ShowOpponentResult(bool gameWin) {
    engine::GameObject* panel = Modules::panelViewEnemy.get();
    if (panel)
        panel->SetActive(true);
    if (auto* effect = panel ? panel->GetComponent<RunEffectViewEnemy>() : nullptr)
        effect->StartView(gameWin);
}

// Remote calls.

bool NetworkMagnager::FromMaster(std::int32_t sender) const {
    return client().inRoom() && sender == client().masterActor();
}

bool NetworkMagnager::FromOther(std::int32_t sender) const {
    const auto& c = client();
    // The sender must be someone else and still be among the room's actors, so a call from a
    // player no longer listed is dropped.
    return c.inRoom() && sender != c.actorNumber() && c.actors().contains(sender);
}

void NetworkMagnager::OnCall(const engine::net::RemoteCall& call) {
    if (call.view != kViewNumber) {
        // The older sender's frames come as calls on its own view.
        engine::GameObject* object = rooms().ObjectOf(call.view);
        auto* older = object ? object->GetComponent<SendViewEnemy>() : nullptr;
        if (older && call.method == "SendImage" && call.args.size() == 1)
            older->SendImage(call.sender, call.args[0]);
        return;
    }
    const auto& args = call.args;
    const auto arg = [&args](std::size_t i) -> const std::string* {
        return i < args.size() ? &args[i] : nullptr;
    };
    const std::string& m = call.method;
    // Name and argument count must both match. A known name with the wrong count falls through to
    // the warning, so arg(0) is not null wherever it is dereferenced below.
    if (m == "AskJoinRoom" && args.size() == 1)
        AskJoinRoom(call.sender, *arg(0));
    else if (m == "SendJoinRoom" && args.size() == 1)
        SendJoinRoom(call.sender, *arg(0));
    else if (m == "SendSyncAvatar" && args.size() == 1)
        SendSyncAvatar(call.sender, *arg(0));
    else if (m == "SendNullAvatar" && args.empty())
        SendNullAvatar(call.sender);
    else if (m == "SendKickPlayer" && args.size() == 1)
        SendKickPlayer(call.sender, *arg(0));
    else if (m == "SendSyncServer" && args.empty())
        SendSyncServer(call.sender);
    else if (m == "SendSyncClient" && args.empty())
        SendSyncClient(call.sender);
    else if (m == "SendStartGame" && args.empty())
        SendStartGame(call.sender);
    else
        engine::Log::Warn("race: ignored the call ", m, " with ", args.size(), " arguments");
}

void NetworkMagnager::AskJoinRoom(std::int32_t sender, const std::string& name) {
    // One guest is taken per room: askedJoin_ stays set until the next room or a reset, so a
    // repeated request cannot add a third name. An empty answer from CheckPlayerName means the
    // name is acceptable.
    if (!client().isMaster() || !FromOther(sender) || askedJoin_ ||
        !engine::net::CheckPlayerName(name).empty())
        return;
    askedJoin_ = true;
    // The new list is built in a copy, because SetNames compares it with the current one and would
    // see no change after an edit in place.
    auto names = Modules::listNamePlayer;
    names.push_back(name);
    SetNames(std::move(names));
    // The list travels as one string: {"Ann", "Bob"} is sent as "Ann;Bob", and the guest's
    // SendJoinRoom splits it again.
    client().Call(kViewNumber, "SendJoinRoom", CallTarget::others,
                  {ImportDataArray(Modules::listNamePlayer, ";")});
}

void NetworkMagnager::SendJoinRoom(std::int32_t sender, const std::string& names) {
    if (!FromMaster(sender) || client().isMaster())
        return;
    SetNames(ExportDataArray(names, ";"));
}

void NetworkMagnager::SetNames(std::vector<std::string> names) {
    if (names == Modules::listNamePlayer)
        return;
    Modules::listNamePlayer = std::move(names);
    // The lobby follows the list whenever it changes.
    if (roomBox && roomBox->activeSelf())
        roomBox->SendMessage("UpdateStatus");
    RefreshFindDialog();
}

void NetworkMagnager::RefreshFindDialog() {
    if (auto* find = messageFindBox ? messageFindBox->GetComponent<MessageFindOpponent>() : nullptr)
        find->UpdateAvatarEnemy();
}

void NetworkMagnager::SendSyncAvatar(std::int32_t sender, const std::string& jpeg) {
    if (!FromOther(sender) || !receiveImage)
        return;
    const engine::JpegLimits limits{kMaxAvatarBytes, kAvatarSize, kAvatarSize, false};
    // Decode returns the reason for a refusal, or an empty string on success. A refusal returns
    // before Modules::fbEnemyAvatar is assigned, so the sprite is replaced only after a successful
    // decode.
    const std::string why = engine::JpegCodec::Decode(jpeg, limits, *receiveImage);
    if (!why.empty()) {
        engine::Log::Warn("race: refused the opponent's avatar: ", why);
        return;
    }
    Modules::fbEnemyAvatar = engine::Sprite::Whole(receiveImage);
    RefreshFindDialog();
}

void NetworkMagnager::SendNullAvatar(std::int32_t sender) {
    if (!FromOther(sender))
        return;
    Modules::fbEnemyAvatar = {};
    RefreshFindDialog();
}

void NetworkMagnager::SendKickPlayer(std::int32_t sender, const std::string& name) {
    if (!FromMaster(sender) || sender == client().actorNumber())
        return;
    // The kicked player leaves by itself: it compares the name with its own and cancels the room
    // only on a match.
    if (name == Modules::namePlayOnline)
        CancelRoom();
}

void NetworkMagnager::SendSyncServer(std::int32_t sender) {
    // Step 1, on the guest. handshake_ lets it through once, since a repeat would instantiate a
    // second stream object.
    if (!FromMaster(sender) || client().isMaster() || handshake_)
        return;
    handshake_ = true;
    // Room objects are looked up under the prefab's name with "(Clone)" added. If the master's
    // object is not found, the handshake still goes on, but syncRead stays empty and OnStream
    // drops the master's frames.
    if (engine::GameObject* theirs = FindRemote(tranSyncServer.name + "(Clone)")) {
        syncRead = theirs;
        StartStream(theirs, false);
    }
    // Instantiated before the answer is sent, because the master searches for this object when
    // SendSyncClient arrives.
    syncWrite = rooms().Instantiate(tranSyncClient.name);
    StartStream(syncWrite.get(), true);
    client().Call(kViewNumber, "SendSyncClient", CallTarget::master);
}

void NetworkMagnager::SendSyncClient(std::int32_t sender) {
    // Step 2, on the master. handshake_ shows that StartGame ran here, and a filled syncRead shows
    // that the guest's answer was already taken.
    if (!client().isMaster() || !FromOther(sender) || !handshake_ || syncRead)
        return;
    if (engine::GameObject* theirs = FindRemote(tranSyncClient.name + "(Clone)")) {
        syncRead = theirs;
        StartStream(theirs, false);
    }
    // Sent to all and not just to the guest, so that the master starts its race through the same
    // SendStartGame handler.
    client().Call(kViewNumber, "SendStartGame", CallTarget::all);
}

void NetworkMagnager::SendStartGame(std::int32_t sender) {
    if (!FromMaster(sender) || Modules::startViewOnline)
        return;
    if (cameraRender)
        cameraRender->SetActive(true);
    // Set before ClickPlayGame so that whatever it runs already sees an online race. It also makes
    // a repeated SendStartGame return at the check above.
    Modules::startViewOnline = true;
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    if (auto* page = camera ? camera->GetComponent<PageMainGame>() : nullptr)
        page->ClickPlayGame(false);
    for (const auto* box : {&messageFindBox, &roomBox}) {
        if (*box)
            (*box)->SetActive(false);
    }
}

// Picture streams.

engine::GameObject* NetworkMagnager::FindRemote(std::string_view name) const {
    for (const auto& [view, object] : client().objects()) {
        // Our own objects are skipped by owner, so only the opponent's can match; the result is
        // null if there is none.
        if (object.name == name && object.owner != client().actorNumber())
            return rooms().ObjectOf(view);
    }
    return nullptr;
}

void NetworkMagnager::StartStream(engine::GameObject* object, bool writing) {
    auto* stream = object ? object->GetComponent<SendViewEnemyNew>() : nullptr;
    if (!stream)
        return;
    stream->myImage = imageShowLive;
    stream->isWriting = writing;
    // A reading stream needs only the image to draw on. A writing one also takes the race camera's
    // target texture as its source and registers a writer for its view.
    if (writing) {
        if (auto* camera = cameraRender ? cameraRender->GetComponent<engine::Camera>() : nullptr)
            stream->myRender = camera->targetTexture;
        // The writer captures a Ref and tests it on each call, so it adds nothing once ResetRoom
        // has destroyed the stream object.
        if (auto* view = object->GetComponent<engine::net::NetworkView>())
            client().SetStreamWriter(view->viewID, [stream = engine::Ref<SendViewEnemyNew>(stream)](
                                                       std::vector<std::string>& items) {
                if (stream)
                    stream->WriteStream(items);
            });
    }
    // Comes last, after the image, direction and source texture are set.
    stream->CallStart();
}

void NetworkMagnager::OnStream(std::int32_t view, std::int32_t sender,
                               const std::vector<std::string>& items) {
    engine::GameObject* object = rooms().ObjectOf(view);
    // Only the object the handshake stored in syncRead is fed. Frames that come before that, or
    // after ResetRoom has emptied it, are dropped.
    if (!object || object != syncRead.get())
        return;
    const auto* netView = object->GetComponent<engine::net::NetworkView>();
    // The items must come from the actor that owns the view, not merely from someone in the room.
    if (!netView || netView->ownerActor != sender)
        return;
    if (auto* stream = object->GetComponent<SendViewEnemyNew>())
        stream->ReadStream(items);
}

// Name lists.

std::string NetworkMagnager::ImportDataArray(const std::vector<std::string>& list,
                                             std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += list[i];
    }
    return joined;
}

std::vector<std::string> NetworkMagnager::ExportDataArray(std::string_view text,
                                                          std::string_view separators) {
    // Begins with one piece so that back() is valid for the first character. Each separator opens
    // another, so "a;;b" gives "a", an empty piece and "b".
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (separators.find(c) != std::string_view::npos)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

}  // namespace game
