#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/online/social/SocialDialog.h"
#include "game/online/social/SocialNetwork.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// Our app-request dialog: the friends from the network as rows to tick, and a send button
/// that posts the request. Its answer carries "to" = the invited ids joined by ",".
class MessageFriendPicker : public engine::Component {
public:
    engine::Ref<engine::Text> textTitle, textNote, textButton;
    /// Where the rows go, and one row: a Button with children "Name" (text) and "Check" (image).
    engine::Ref<engine::GameObject> content;
    engine::Prefab rowFriend;

    struct Friend {
        std::string id;
        std::string name;
        bool picked = false;
        engine::Ref<engine::GameObject> row;
    };

    void Open(const std::string& message, const std::string& title, int maxRecipients,
              std::function<void(const std::string& answer)> answer);
    void OnFriends(const GraphAnswer& result);
    void Toggle(std::size_t index);
    void ButtonSendClick();
    void ButtonCloseClick();
    const std::vector<Friend>& friends() const { return friends_; }

    /// The friends of a "/me/friends" answer: at most 30, ids that fit one "to" field only.
    static std::vector<Friend> ReadFriends(const nlohmann::json& body);

private:
    void ShowRow(std::size_t index);

    std::string message_, title_;
    int maxRecipients_ = 100;
    DialogAnswer answer_;
    std::vector<Friend> friends_;
    std::uint64_t opening_ = 0;
};

}  // namespace game
