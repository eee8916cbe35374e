#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class RewardVid;

/// A menu dialog that hands out a free reward through a rewarded video once a waiting time has
/// passed since the last one. `CooldownKey` and `CooldownSkis` differ only in what they name.
class CooldownDialog : public engine::Component {
public:
    /// Waiting time in seconds.
    int secondsCooldown = 15;
    engine::Ref<engine::Image> runProgress;
    /// The menu's counter of the rewarded item.
    engine::Ref<engine::Text> textNumMenu;
    engine::Ref<engine::GameObject> messageBox;
    /// The view button is armed (waiting time over).
    bool allowClick = false;
    engine::Ref<engine::Text> textTitle, textInfo, textStatus;
    engine::Ref<RewardVid> rewardVid;
    /// Seconds of game time between the video's show and the reward check.
    float Wait = 1;

    void Awake() override;
    /// Opening: asks for a video, writes the texts and starts the once-a-second tick.
    void ShowMessageBox();
    void UpdateTime();
    void ButtonViewAdsClick();
    void ButtonCloseClick();
    /// The delayed reward check after a video.
    void Process();

protected:
    /// The stored clock's prefix ("GetKey").
    virtual const char* Prefix() const = 0;
    /// What `itemBonusViewAds` names for this reward ("Key").
    virtual const char* RewardKind() const = 0;
    virtual const std::vector<std::string>& TitleText() const = 0;
    virtual const std::vector<std::string>& InfoText() const = 0;
    /// The counter emptied when the device clock was set back.
    virtual int& Counter() const = 0;
    virtual void SaveCounter() const = 0;

private:
    void SetStatus(bool ready);
};

}  // namespace game
