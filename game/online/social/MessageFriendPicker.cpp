/*
 * Lets the player tick friends and sends them an app request. Opening the dialog clears the
 * previous list and asks the network for friends; the reply is filtered into entries, each shown
 * as a row whose click flips its tick. Sending joins the ticked ids and posts them, while closing
 * answers with an empty object. The answer callback is held in one place and taken out before use,
 * so sending, closing and reopening cannot each call it.
 */
#include "game/online/social/MessageFriendPicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/online/social/FacebookController.h"
#include "game/online/social/GraphClient.h"
#include "game/online/social/SocialDialog.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

// Height of one row in the list; it sets both the spacing of rows and the height of the content.
constexpr float kRowStep = 50;

}  // namespace

// Malformed input never fails here: a body without a "data" array gives an empty list, and a row
// without a usable id is skipped while the rest are still read.
std::vector<MessageFriendPicker::Friend> MessageFriendPicker::ReadFriends(
    const nlohmann::json& body) {
    std::vector<Friend> friends;
    if (!body.is_object() || !body.contains("data") || !body["data"].is_array())
        return friends;
    for (const nlohmann::json& row : body["data"]) {
        // The cap counts accepted friends, not rows read, so skipped rows do not use up places.
        if (friends.size() == GraphClient::kMaxRows)
            break;
        if (!row.is_object() || !row.contains("id"))
            continue;
        const nlohmann::json& id = row["id"];
        Friend entry;
        // An integer id becomes its decimal text, so 42 is kept as "42"; an id of any other type
        // turns into an empty string and is dropped by the check below.
        entry.id = id.is_string() ? id.get<std::string>()
                                  : id.is_number_integer() ? id.dump() : std::string();
        // The answer joins ids with ","; one holding it would count as two friends.
        if (entry.id.empty() || entry.id.find(',') != std::string::npos)
            continue;
        if (row.contains("name") && row["name"].is_string())
            entry.name = row["name"].get<std::string>();
        friends.push_back(std::move(entry));
    }
    return friends;
}

void MessageFriendPicker::Open(const std::string& message, const std::string& title,
                               int maxRecipients,
                               std::function<void(const std::string&)> answer) {
    // This has to come before the new callback is set, which would otherwise overwrite the earlier
    // one and leave its caller without an answer.
    answer_.Give("{}");  // an earlier request still open counts as cancelled
    message_ = message;
    title_ = title;
    maxRecipients_ = maxRecipients;
    answer_.Set(std::move(answer));
    for (Friend& entry : friends_) {
        if (entry.row)
            scene().Destroy(entry.row.get());
    }
    friends_.clear();
    // Each opening gets its own number, so a friends reply asked for by opening 1 is ignored once
    // opening 2 has begun and cannot fill the newer list.
    ++opening_;
    if (textTitle)
        AllLanguages::SetLabel(*textTitle, title, Modules::indexLanguage, false);
    SocialDialog::Label(textNote, AllLanguages::socialPickFriends, true);
    SocialDialog::Label(textButton, AllLanguages::socialSend, false);
    SocialDialog::Open(gameObject());
    FacebookController* controller = FacebookController::Instance();
    // Without a controller the dialog stays open with no rows, and both of its buttons then answer
    // "{}".
    if (!controller)
        return;
    engine::Ref<MessageFriendPicker> self(this);
    const std::uint64_t opening = opening_;
    controller->network().Get("/me/friends?fields=id,name&limit=30",
                              [self, opening](const GraphAnswer& result) {
                                  if (self && self->opening_ == opening)
                                      self->OnFriends(result);
                              });
}

// Relies on Open having destroyed the old rows, since replacing the list here only drops the
// references to them. A failed request and an empty list end in the same note.
void MessageFriendPicker::OnFriends(const GraphAnswer& result) {
    friends_ = result.ok() ? ReadFriends(result.json) : std::vector<Friend>{};
    if (friends_.empty())
        SocialDialog::Label(textNote, AllLanguages::socialNoFriends, true);
    for (std::size_t i = 0; i < friends_.size(); ++i) {
        if (!content || !rowFriend)
            break;
        engine::GameObject* row = scene().Instantiate(rowFriend, content.get());
        friends_[i].row = row;
        // Rows are stacked downwards from the top: index 0 sits at 0, index 1 at -50, index 2 at
        // -100.
        if (auto* rect = row->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -kRowStep * static_cast<float>(i)});
        if (auto* button = row->GetComponent<engine::Button>()) {
            engine::Ref<MessageFriendPicker> self(this);
            // The listener keeps the index rather than a pointer to the entry, so it depends on
            // the list keeping its order while the rows exist.
            button->onClick.AddListener([self, i] {
                if (self)
                    self->Toggle(i);
            });
        }
        ShowRow(i);
    }
    if (content) {
        // Only the height follows the number of friends, such as 150 for three; the width stays as
        // it was laid out.
        if (auto* rect = content->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({rect->sizeDelta().x, kRowStep * static_cast<float>(friends_.size())});
    }
}

void MessageFriendPicker::ShowRow(std::size_t index) {
    const Friend& entry = friends_[index];
    if (!entry.row)
        return;
    engine::GameObject* name = Modules::GetChildObject(entry.row.get(), "Name");
    if (auto* text = name ? name->GetComponent<engine::Text>() : nullptr)
        AllLanguages::SetLabel(*text, entry.name, Modules::indexLanguage, true);
    if (engine::GameObject* check = Modules::GetChildObject(entry.row.get(), "Check"))
        check->SetActive(entry.picked);
}

// Flips one tick. The limit applies only when adding: with a maximum of 2 and two friends ticked,
// a third click changes nothing and plays no sound, but unticking still works.
void MessageFriendPicker::Toggle(std::size_t index) {
    if (index >= friends_.size())
        return;
    Friend& entry = friends_[index];
    if (!entry.picked) {
        const auto picked = std::count_if(friends_.begin(), friends_.end(),
                                          [](const Friend& f) { return f.picked; });
        if (picked >= maxRecipients_)
            return;
    }
    entry.picked = !entry.picked;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    ShowRow(index);
}

// Ticked friends are joined in list order, so "12" and "34" give "12,34". With nobody ticked,
// sending is the same as closing.
void MessageFriendPicker::ButtonSendClick() {
    std::string to;
    for (const Friend& entry : friends_) {
        if (entry.picked)
            to += (to.empty() ? "" : ",") + entry.id;
    }
    FacebookController* controller = FacebookController::Instance();
    if (to.empty() || !controller) {
        ButtonCloseClick();
        return;
    }
    // Taking the callback out leaves the dialog without one, so closing or reopening it while the
    // post is under way cannot report a cancellation as well.
    auto answer = answer_.Take();
    const GraphForm form = {{"message", message_}, {"title", title_}, {"to", to}};
    // The callback and the ids are captured by value and the dialog is not, so the reply can be
    // handled whatever has become of the dialog. A failed post yields "{}", just like a cancelled
    // one.
    controller->network().Post("/me/apprequests", form, [answer, to](const GraphAnswer& result) {
        if (!answer)
            return;
        // Only a request the network took pays; its own "request" id goes along.
        nlohmann::json reply = nlohmann::json::object();
        if (result.ok()) {
            reply["to"] = to;
            if (result.json.contains("request"))
                reply["request"] = result.json["request"];
        }
        answer(reply.dump());
    });
    SocialDialog::Close(*this);
}

void MessageFriendPicker::ButtonCloseClick() {
    answer_.Give("{}");
    SocialDialog::Close(*this);
}

}  // namespace game
