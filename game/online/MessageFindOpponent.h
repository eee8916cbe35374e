#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class NetworkMagnager;

/// The quick-match dialog: connects, joins or creates a room of two, shows both avatars and
/// counts 3-2-1 before the host starts the race.
class MessageFindOpponent : public UiPage {
public:
    engine::Ref<engine::Image> myAvatar, enemyAvatar;
    engine::Ref<engine::GameObject> iconLoading;
    engine::Ref<engine::Text> numLoading;
    /// The players' names under the avatars and the line that says why nothing happens.
    engine::Ref<engine::Text> textMyName, textEnemyName, textStatus;
    /// The room browser the rooms icon opens.
    engine::Ref<engine::GameObject> networkBox;
    /// Ticks with each step of the countdown.
    engine::AudioClipRef audioCount;
    bool randomRoom = false;
    int countTime = 3;
    bool isClose = false;

    std::string_view ComponentName() const override { return "MessageFindOpponent"; }

    void CallStart();
    void CheckRooms();
    void RunCountTime();
    void UpdateAvatarEnemy();
    void ButtonCloseBox();
    /// The rooms icon: the browser instead of a quick match.
    void ButtonRooms();

    // Room callbacks the manager passes on.
    void OnRandomJoinFailed();
    void OnCreatedRoom();

    void Awake() override;

private:
    NetworkMagnager* Manager() const;
    void Connect();
    void SetStatus(const std::string& text);
};

}  // namespace game
