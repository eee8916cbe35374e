#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList2D.h"

namespace engine {
class GameObject;
class Image;
namespace net {
class RoomClient;
class RoomService;
struct RemoteCall;
}  // namespace net
}  // namespace engine

namespace game {

class MessageNetwork;
class SendViewEnemyNew;

/// The room manager of the online race: matchmaking callbacks, the name list, avatars, the
/// three-step start handshake and the end of a race. Its operations are also callable by name on
/// its object (`Modules::networkManager`), which is how the run reaches it.
class NetworkMagnager : public engine::Component {
public:
    /// The view number of the manager's own network view, the same on every side.
    static constexpr std::int32_t kViewNumber = 1;
    /// A peer's avatar larger than this, or than 128 × 128, is refused before decoding.
    static constexpr std::size_t kMaxAvatarBytes = 32 * 1024;
    static constexpr int kAvatarSize = 128;

    engine::Ref<engine::GameObject> messageFindBox;
    /// The two picture-stream objects, by the names the room instantiates them under.
    engine::Prefab tranSyncServer, tranSyncClient;
    engine::Ref<engine::Image> imageShowLive;
    engine::Ref<engine::GameObject> cameraRender;
    engine::Ref<engine::GameObject> syncWrite, syncRead;
    /// The opponent's avatar, decoded; 128 × 128 once enabled.
    std::shared_ptr<engine::PixelImage> receiveImage;
    /// The main page's online button (its ButtonStatus look).
    engine::Ref<engine::GameObject> buttonOnline;
    /// The room lobby, told when the name list changes, and the room browser, told of its
    /// own requests' answers while it is open.
    engine::Ref<engine::GameObject> roomBox, networkBox;
    /// The dialog that says the opponent left before the race began.
    engine::Ref<engine::GameObject> opponentLeftBox;
    /// The game version the relay keeps rooms apart by.
    std::string gameVersion = "v1.0";

    void CancelRoom();
    void DisconectNetwork();
    void KickPlayer();
    void StartGame();
    void SyncAvatar();
    /// End-of-race clean-up.
    void ResetRoom();

    // Remote-call handlers; `sender` is the actor number the relay stamped.
    void AskJoinRoom(std::int32_t sender, const std::string& name);
    void SendJoinRoom(std::int32_t sender, const std::string& names);
    void SendSyncAvatar(std::int32_t sender, const std::string& jpeg);
    void SendNullAvatar(std::int32_t sender);
    void SendKickPlayer(std::int32_t sender, const std::string& name);
    void SendSyncServer(std::int32_t sender);
    void SendSyncClient(std::int32_t sender);
    void SendStartGame(std::int32_t sender);

    /// Joins names with the separator, no trailing one.
    static std::string ImportDataArray(const std::vector<std::string>& list,
                                       std::string_view separator);
    /// Splits at any of the separator characters, keeping every piece, empty ones too.
    static std::vector<std::string> ExportDataArray(std::string_view text,
                                                    std::string_view separators);

    engine::net::RoomService& rooms() const;
    engine::net::RoomClient& client() const;

    void Awake() override;
    void OnEnable() override;

private:
    void BindCallbacks();
    void OnCall(const engine::net::RemoteCall& call);
    void OnCreatedRoom();
    void OnJoinedRoom();
    void OnOtherLeft();
    void OnDisconnected();
    void OnStream(std::int32_t view, std::int32_t sender, const std::vector<std::string>& items);
    /// The calls only the master may send.
    bool FromMaster(std::int32_t sender) const;
    /// The calls only the room's other member may send.
    bool FromOther(std::int32_t sender) const;
    void SetNames(std::vector<std::string> names);
    void StartStream(engine::GameObject* object, bool writing);
    engine::GameObject* FindRemote(std::string_view name) const;
    void RefreshFindDialog();
    /// The room browser while it is open, else null.
    MessageNetwork* OpenBrowser() const;
    void ShowOpponentResult(bool gameWin);
    /// The quick match or the lobby is open with no race running yet.
    bool WaitingForStart() const;

    bool bound_ = false;
    /// The guest's "AskJoinRoom" is taken once a room.
    bool askedJoin_ = false;
    /// Step 1 of the handshake was taken; the guest answers step 1 once.
    bool handshake_ = false;
};

}  // namespace game
