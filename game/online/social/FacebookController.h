#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/online/social/SocialNetwork.h"

namespace engine {
class GameObject;
}

namespace game {

/// One row of a friends' score answer.
struct ScoreEntry {
    std::int64_t score = 0;
    std::string name;
    std::string id;
};

/// The social network controller, alive for the whole run of the program: log-in with its
/// one-time bonus, the player's name and picture, the score exchange whose friends' list feeds
/// the leaderboard and the run's rivals, and the share and invite requests.
class FacebookController : public engine::Component {
public:
    /// The friends' list panel: a child "Content" with one row "Item".
    engine::Prefab panelListFriend;
    /// One more row like "Item" (children "Avatar", "Name", "Score", "Index").
    engine::Prefab panelListRow;
    engine::Ref<engine::GameObject> panelGetInfo;
    bool isPostDone = false;
    bool isGetDone = false;
    bool getEnemy = true;
    bool checkScore = true;
    int oldScore = 0;
    bool postNewScore = true;
    std::vector<ScoreEntry> scoresList;
    /// Our stand-ins for the network's own dialogs: device-code log-in, friend picker, share card.
    engine::Ref<engine::GameObject> loginBox, friendPickerBox, shareCardBox;


    /// The controller on Modules::facebookController, or null.
    static FacebookController* Instance();
    /// Replaces the network (tests); the next Awake or call uses it.
    void UseNetwork(std::unique_ptr<SocialNetwork> network);
    SocialNetwork& network();

    void Awake() override;
    void Update() override;
    /// The program left (true) or came back to (false) the front.
    void OnApplicationPause(bool paused);

    void FBlogin();
    void PostScore(bool check);
    void GetScores();
    void ShareWithFriends();
    void InviteFriends();

    void LoginReadCallback(const GraphAnswer& result);
    void LoginPublishCallback(const GraphAnswer&) {}
    void DisplayUsername(const GraphAnswer& result);
    void DisplayProfilePic(const GraphAnswer& result);
    void OnPostScore(const GraphAnswer& result);
    void OnGetScore(const GraphAnswer& result);
    void SetInit();
    void DealWithFBMenus(bool isLoggedIn);

    /// The entries under "data" (at most the 30 asked for); empty when absent or malformed.
    static std::vector<ScoreEntry> DeserializeScores(const std::string& response);
    /// "/" + the id as one path segment + "/picture", then "?g" and the parts given.
    static std::string GetPictureURL(const std::string& facebookID, std::optional<int> width = {},
                                     std::optional<int> height = {},
                                     std::optional<std::string> type = {});
    /// The full address of a user's 128 × 128 picture.
    std::string PictureAddress(const std::string& facebookID);

    /// Our app-request dialog (friend picker); `answer` gets the raw answer, "to" = the ids.
    void AppRequest(const std::string& message, const std::string& title, int maxRecipients,
                    std::function<void(const std::string& answer)> answer);
    /// Our share-link card; `answer` (may be empty) gets the raw answer, also on cancel.
    void ShareLink(const std::string& link, const std::string& title,
                   const std::string& description, const std::string& picture,
                   std::function<void(const std::string& answer)> answer,
                   const std::string& caption = {});

private:
    void Activate();
    void InstallLinks();
    void FillRow(engine::GameObject& row, const ScoreEntry& entry, int index);

    std::unique_ptr<SocialNetwork> network_;
    bool focused_ = true;
};

}  // namespace game
