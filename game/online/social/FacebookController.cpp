/*
 * Links the game to a SocialNetwork for log-in, name and picture, scores, and share and invite
 * dialogs. Awake keeps one controller and installs the hooks through which other game code reaches
 * it; Update drives the network, whose answers return through callbacks. A score exchange runs in
 * steps: PostScore(true) reads the stored score, OnGetScore compares it with the run's,
 * PostScore(false) sends the higher one and OnPostScore raises isPostDone. A later GetScores reads
 * the friends' list, from which OnGetScore builds a panel and, if wanted, the rivals in Modules.
 * checkScore tells the two reads apart.
 */
#include "game/online/social/FacebookController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/UrlCoding.h"
#include "engine/platform/Web.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/online/LoadListEnemy.h"
#include "game/online/PageAchievement.h"
#include "game/online/ResultLinks.h"
#include "game/online/social/GraphClient.h"
#include "game/online/social/MessageFriendPicker.h"
#include "game/online/social/MessageLoginFB.h"
#include "game/online/social/MessageShareCard.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

// Side in pixels, used both in the picture requests and for cutting the sprites. DealWithFBMenus
// spells the same 128 out in its own path, so change both together.
constexpr int kAvatarSide = 128;

// A row without the named child, or a child without a Text, is left as it is, so a panel layout
// may omit a column.
void SetChildText(engine::GameObject& row, std::string_view child, const std::string& value) {
    engine::GameObject* o = Modules::GetChildObject(&row, child);
    if (auto* text = o ? o->GetComponent<engine::Text>() : nullptr)
        text->SetText(value);
}

// An id may arrive as a string or as a whole number; 12345 and "12345" both give the text 12345.
// Anything else gives an empty id, for which FillRow loads no picture.
std::string IdText(const nlohmann::json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return value.dump();
    return {};
}

// The score as its text read as an integer, whether the answer wrote a number or a string.
std::int64_t ScoreOf(const nlohmann::json& value) {
    if (value.is_string())
        return Modules::IntParseFast(value.get<std::string>());
    if (value.is_number())
        return Modules::IntParseFast(value.dump());
    // Null, booleans, arrays and objects count as a score of 0.
    return 0;
}

// "Ann Lee" gives "Ann". Without a space, find returns npos and substr keeps the whole name.
std::string FirstWord(const std::string& name) {
    return name.substr(0, name.find(' '));
}

}  // namespace

// Looked up afresh on each call, so callers must expect null when there is no controller object or
// it lacks this component.
FacebookController* FacebookController::Instance() {
    engine::GameObject* object = Modules::facebookController.get();
    return object ? object->GetComponent<FacebookController>() : nullptr;
}

// The previous network is destroyed here together with the answers it still owed, so do not call
// this from inside one of that network's own callbacks.
void FacebookController::UseNetwork(std::unique_ptr<SocialNetwork> network) {
    network_ = std::move(network);
}

// Created on first use, so a network handed to UseNetwork beforehand means no GraphClient is ever
// built.
SocialNetwork& FacebookController::network() {
    if (!network_)
        network_ = std::make_unique<GraphClient>(scene().Service<engine::Web>());
    return *network_;
}

void FacebookController::Awake() {
    if (FacebookController* other = Instance(); other && other != this) {
        scene().Destroy(&gameObject());  // the one from an earlier scene load stays
        // The duplicate leaves before it touches Modules::facebookController or the hooks, which
        // keep serving the first controller.
        return;
    }
    scene().DontDestroyOnLoad(&gameObject());
    Modules::facebookController = &gameObject();
    InstallLinks();
    if (!network().IsInitialized()) {
        // The answer may come after this component is gone, so the callback holds a Ref and tests
        // it instead of capturing this. The other network callbacks here follow the same pattern.
        engine::Ref<FacebookController> self(this);
        network().Init([self] {
            if (self)
                self->Activate();
        });
    } else {
        Activate();
    }
}

void FacebookController::Activate() {
    network().ActivateApp();
    SetInit();
}

void FacebookController::Update() {
    // Comparing with focused_ makes OnApplicationPause run once per real change, even if focus was
    // lost and regained between two updates.
    if (engine::Input::focusChanged() && engine::Input::hasFocus() != focused_) {
        focused_ = engine::Input::hasFocus();
        OnApplicationPause(!focused_);
    }
    // GraphClient delivers its answers and polls a waiting log-in only from this call, so without
    // it no request would ever finish.
    network().Update(engine::Time::unscaledTime());
}

void FacebookController::OnApplicationPause(bool paused) {
    if (paused)
        return;
    if (network().IsInitialized()) {
        network().ActivateApp();
        return;
    }
    // Coming back before the network was initialized starts it here. Only the activation is
    // reported on this path; the name and picture are not requested.
    engine::Ref<FacebookController> self(this);
    network().Init([self] {
        if (self)
            self->network().ActivateApp();
    });
}

void FacebookController::SetInit() {
    DealWithFBMenus(network().IsLoggedIn());
}

void FacebookController::DealWithFBMenus(bool isLoggedIn) {
    // While logged out, the name, picture and id already in Modules stay as they are.
    if (!isLoggedIn)
        return;
    engine::Ref<FacebookController> self(this);
    network().Get("/me?fields=first_name", [self](const GraphAnswer& result) {
        if (self)
            self->DisplayUsername(result);
    });
    network().GetPicture("/me/picture?type=square&height=128&width=128",
                         [self](const GraphAnswer& result) {
                             if (self)
                                 self->DisplayProfilePic(result);
                         });
    // Set at once, without waiting for the name or the picture.
    Modules::fbID = network().UserId();
}

void FacebookController::DisplayUsername(const GraphAnswer& result) {
    if (!result.ok()) {
        engine::Log::Info("social: name: ", result.error);
        return;
    }
    auto it = result.json.find("first_name");
    if (it != result.json.end() && it->is_string())
        Modules::fbName = it->get<std::string>();
}

void FacebookController::DisplayProfilePic(const GraphAnswer& result) {
    // An answer can succeed and still carry no picture; the old avatar and its address are then
    // both kept, so the two stay a pair.
    if (!result.ok() || !result.picture) {
        if (!result.ok())
            engine::Log::Info("social: picture: ", result.error);
        return;
    }
    Modules::fbMyAvatar = engine::Sprite::LowerLeft(result.picture, kAvatarSide);
    Modules::fbLinkAvatar = PictureAddress(network().UserId());
    engine::Log::Info("social: own picture at ", Modules::fbLinkAvatar);
}

void FacebookController::FBlogin() {
    engine::Ref<FacebookController> self(this);
    network().LogIn({"user_friends", "public_profile", "email"}, [self](const GraphAnswer& result) {
        if (self)
            self->LoginReadCallback(result);
    });
    // GraphClient answers inside LogIn when it is not configured, so LoginReadCallback may already
    // have run by the time the dialog opens.
    if (loginBox) {
        if (auto* dialog = loginBox->GetComponent<MessageLoginFB>())
            dialog->Open();
    }
}

void FacebookController::LoginReadCallback(const GraphAnswer& result) {
    if (!result.ok()) {
        engine::Log::Info("social: log-in: ", result.error);
        return;
    }
    if (network().IsLoggedIn()) {
        engine::Log::Info("FB is logged in");
        // Publishing needs nothing of ours: the request is noted and answered at once.
        engine::Log::Info("social: publish permission asked (nothing to do)");
        LoginPublishCallback({});
        // Only the exact value "No" earns the bonus: 2500 coins become 12500, then the flag is
        // saved as "Yes" so that later log-ins add nothing.
        if (Modules::bonusFacebook == "No") {
            Modules::totalCoin += 10000;
            Modules::SaveCoin();
            engine::GameObject* board = Modules::containAchievement.get();
            // The coin text is refreshed only while the achievement board is showing; the saved
            // total does not depend on it.
            if (board && board->activeInHierarchy()) {
                engine::GameObject* camera = Modules::GetChildObject(board, "MainCamera");
                auto* page = camera ? camera->GetComponent<PageAchievement>() : nullptr;
                if (page && page->textCoin)
                    page->textCoin->SetText(std::to_string(Modules::totalCoin));
            }
            Modules::bonusFacebook = "Yes";
            Modules::SaveBonusFacebook();
        }
    } else {
        engine::Log::Info("FB is not logged in");
    }
    DealWithFBMenus(network().IsLoggedIn());
}

// With true this only starts the read of the stored score; OnGetScore then calls it again with
// false to send. That second call also clears checkScore, which makes the next GetScores ask for
// the friends' list.
void FacebookController::PostScore(bool check) {
    checkScore = check;
    if (check) {
        GetScores();
        return;
    }
    // The higher score is sent: with 1200 stored, a run of 1500.4 posts 1500, while with 2000
    // stored the post repeats 2000.
    const int score = postNewScore ? engine::Mathf::RoundHalfEven(Modules::totalScore) : oldScore;
    engine::Ref<FacebookController> self(this);
    network().Post("/me/scores", {{"score", std::to_string(score)}},
                   [self](const GraphAnswer& result) {
                       if (self)
                           self->OnPostScore(result);
                   });
}

void FacebookController::OnPostScore(const GraphAnswer& result) {
    engine::Log::Info("Post score ", result.ok() ? result.text : result.error);
    // Raised after a failed post too, so code waiting on the flag does not wait forever.
    isPostDone = true;
}

void FacebookController::GetScores() {
    // OnGetScore reads checkScore again when the answer arrives, so the flag must keep its value
    // between the request and its answer.
    const std::string path = checkScore
                                 ? "/" + engine::PercentEncode(network().UserId()) + "/scores"
                                 : "/app/scores?fields=score,user.limit(30)";
    engine::Ref<FacebookController> self(this);
    network().Get(path, [self](const GraphAnswer& result) {
        if (self)
            self->OnGetScore(result);
    });
}

std::vector<ScoreEntry> FacebookController::DeserializeScores(const std::string& response) {
    std::vector<ScoreEntry> entries;
    // Parsing without exceptions turns malformed text into a discarded value, which fails the
    // is_object test below and gives an empty list.
    const auto body = nlohmann::json::parse(response, nullptr, false);
    if (!body.is_object() || !body.contains("data") || !body["data"].is_array())
        return entries;
    for (const nlohmann::json& row : body["data"]) {
        // The limit counts accepted entries, so rows skipped for lack of a user object do not use
        // it up.
        if (entries.size() == GraphClient::kMaxRows)
            break;
        if (!row.is_object() || !row.contains("user") || !row["user"].is_object())
            continue;
        const nlohmann::json& user = row["user"];
        ScoreEntry entry;
        entry.score = row.contains("score") ? ScoreOf(row["score"]) : 0;
        if (user.contains("name") && user["name"].is_string())
            entry.name = user["name"].get<std::string>();
        if (user.contains("id"))
            entry.id = IdText(user["id"]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string FacebookController::GetPictureURL(const std::string& facebookID,
                                              std::optional<int> width, std::optional<int> height,
                                              std::optional<std::string> type) {
    std::string url = "/" + engine::PercentEncode(facebookID) + "/picture";
    // The bare "g" lets each following part begin with "&" whichever of them are given: id 42 with
    // both sides 128 gives "/42/picture?g&width=128&height=128", and with no parts just
    // "/42/picture".
    if (width || height || type)
        url += "?g";
    if (width)
        url += "&width=" + std::to_string(*width);
    if (height)
        url += "&height=" + std::to_string(*height);
    if (type)
        url += "&type=" + engine::PercentEncode(*type);
    return url;
}

std::string FacebookController::PictureAddress(const std::string& facebookID) {
    return network().Address(GetPictureURL(facebookID, kAvatarSide, kAvatarSide));
}

void FacebookController::OnGetScore(const GraphAnswer& result) {
    // The lists of rivals are filled only from a friends' read, only while getEnemy is set, and
    // not when countryEnemy is 1.
    const bool friends = getEnemy && Modules::countryEnemy != 1 && !checkScore;
    if (!result.ok()) {
        // A failed read changes nothing. Without the stored score a post could lower it, so
        // none is sent; the chain still moves on to the friends' list.
        engine::Log::Info("social: scores: ", result.error);
        if (checkScore)
            isPostDone = true;
        return;
    }
    if (friends) {
        Modules::fbAvatarEnemy.clear();
        Modules::fbNameEnemy.clear();
        Modules::fbHighScore.clear();
    }
    scoresList = DeserializeScores(result.text);
    // Each successful answer replaces the panel, including the read of the player's own score, so
    // a pointer to the old panel must not be kept across a read.
    if (panelGetInfo)
        scene().Destroy(panelGetInfo.get());
    panelGetInfo = {};
    engine::GameObject* panel = panelListFriend ? scene().Instantiate(panelListFriend, nullptr) : nullptr;
    panelGetInfo = panel;
    engine::GameObject* content = panel ? Modules::GetChildObject(panel, "Content") : nullptr;
    engine::GameObject* item = content ? Modules::GetChildObject(content, "Item") : nullptr;
    auto* itemRect = item ? item->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vector2 top = itemRect ? itemRect->anchoredPosition() : engine::Vector2(0);
    // Rows are spaced by their height plus a gap of 4: with a height of 60 the step is 64, and the
    // third row sits 128 below the first.
    const float step = itemRect ? itemRect->sizeDelta().y + 4 : 0;
    for (std::size_t i = 0; i < scoresList.size(); ++i) {
        const ScoreEntry& entry = scoresList[i];
        engine::GameObject* row = nullptr;
        // The panel's own "Item" serves as the first row and the others are instantiated. Without
        // an item nothing is drawn, but the rivals and oldScore below are still worked out.
        if (item)
            row = i == 0 ? item : scene().Instantiate(panelListRow, content);
        if (row) {
            if (auto* rect = row->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition(top - engine::Vector2(0, step * static_cast<float>(i)));
            FillRow(*row, entry, static_cast<int>(i));
        }
        // Only friends who scored at least as much as this run become rivals. The three lists grow
        // together, so one index means the same friend in each of them.
        if (friends && Modules::totalScore <= static_cast<float>(entry.score)) {
            Modules::fbNameEnemy.push_back(FirstWord(entry.name));
            Modules::fbHighScore.push_back(static_cast<float>(entry.score));
            Modules::fbAvatarEnemy.push_back(PictureAddress(entry.id));
        }
        // The score has 64 bits and oldScore is an int, so it is held between 0 and INT32_MAX
        // before narrowing.
        if (checkScore)
            oldScore = static_cast<int>(std::clamp<std::int64_t>(entry.score, 0, INT32_MAX));
    }
    if (content && item) {
        // The content only grows, never shrinks: ten rows with a step of 64 need 640, and a larger
        // existing height stays.
        if (auto* contentRect = content->GetComponent<engine::RectTransform>())
            contentRect->SetSizeDelta(engine::Vector2(
                contentRect->sizeDelta().x,
                std::max(contentRect->sizeDelta().y,
                         step * static_cast<float>(std::max<std::size_t>(scoresList.size(), 1)))));
    }
    if (checkScore) {
        // On a tie the stored score counts as good enough and is sent again.
        postNewScore = static_cast<float>(oldScore) < Modules::totalScore;
        PostScore(false);
    } else {
        // With getEnemy off, later friends' reads leave the rivals alone until beginRivals sets it
        // again.
        isGetDone = true;
        getEnemy = false;
    }
}

void FacebookController::FillRow(engine::GameObject& row, const ScoreEntry& entry, int index) {
    // Tints every second row, starting with the one shown as number 2, since index counts from 0
    // and the label from 1.
    if (index % 2 == 1) {
        if (auto* background = row.GetComponent<engine::Image>())
            background->SetColor(Modules::colorListLine);
    }
    SetChildText(row, "Name", FirstWord(entry.name));
    SetChildText(row, "Score", std::to_string(entry.score));
    SetChildText(row, "Index", std::to_string(index + 1));
    engine::GameObject* picture = Modules::GetChildObject(&row, "Avatar");
    if (!picture || entry.id.empty())
        return;
    // The panel may be replaced or destroyed while the picture loads, so the callback holds a Ref
    // to the avatar and drops the picture if it is gone.
    engine::Ref<engine::GameObject> avatar(picture);
    network().GetPicture(GetPictureURL(entry.id, kAvatarSide, kAvatarSide),
                         [avatar](const GraphAnswer& result) {
                             if (!result.ok() || !result.picture) {
                                 engine::Log::Info("social: friend's picture: ", result.error);
                                 return;
                             }
                             if (!avatar)
                                 return;
                             if (auto* image = avatar->GetComponent<engine::Image>())
                                 image->SetSprite(
                                     engine::Sprite::LowerLeft(result.picture, kAvatarSide));
                         });
}

void FacebookController::ShareWithFriends() {
    ShareLink({}, "Name", "DES", {}, nullptr, "CAP");
}

void FacebookController::InviteFriends() {
    AppRequest("This game is awesome, join me. now.", "Invite your friends to join you", 100,
               nullptr);
}

void FacebookController::AppRequest(const std::string& message, const std::string& title,
                                    int maxRecipients,
                                    std::function<void(const std::string&)> answer) {
    if (!network().IsLoggedIn()) {
        // The request itself is not kept: it does not resume after the log-in and its answer is
        // not called. ShareLink does the same.
        FBlogin();  // the network's own dialog would ask for a log-in first
        return;
    }
    auto* picker = friendPickerBox ? friendPickerBox->GetComponent<MessageFriendPicker>() : nullptr;
    if (picker)
        picker->Open(message, title, maxRecipients, std::move(answer));
}

void FacebookController::ShareLink(const std::string& link, const std::string& title,
                                   const std::string& description, const std::string& picture,
                                   std::function<void(const std::string&)> answer,
                                   const std::string& caption) {
    if (!network().IsLoggedIn()) {
        FBlogin();
        return;
    }
    auto* card = shareCardBox ? shareCardBox->GetComponent<MessageShareCard>() : nullptr;
    if (card)
        card->Open(link, title, description, picture, std::move(answer), caption);
}

// Every hook finds the controller through Instance() when it is called, so none holds a pointer to
// this object. Without a controller the queries return false or null and the commands do nothing.
void FacebookController::InstallLinks() {
    SocialScoreHooks& rivals = LoadListEnemy::social;
    // Lowers both done flags left from an earlier exchange and asks for the next friends' read to
    // fill the rivals.
    rivals.beginRivals = [] {
        if (FacebookController* c = Instance()) {
            c->isPostDone = false;
            c->isGetDone = false;
            c->getEnemy = true;
        }
    };
    rivals.isLoggedIn = [] {
        FacebookController* c = Instance();
        return c && c->network().IsLoggedIn();
    };
    rivals.postScore = [] {
        if (FacebookController* c = Instance())
            c->PostScore(true);
    };
    rivals.isPostDone = [] {
        FacebookController* c = Instance();
        return c && c->isPostDone;
    };
    rivals.clearPostDone = [] {
        if (FacebookController* c = Instance())
            c->isPostDone = false;
    };
    rivals.getScores = [] {
        if (FacebookController* c = Instance())
            c->GetScores();
    };

    ResultLinks& links = ResultLinks::Get();
    links.socialLoggedIn = rivals.isLoggedIn;
    // Clears getEnemy as well, so a friends' read after this builds the panel without touching the
    // rivals in Modules.
    links.socialReset = [] {
        if (FacebookController* c = Instance()) {
            c->isPostDone = c->isGetDone = c->getEnemy = false;
            if (c->panelGetInfo)
                c->scene().Destroy(c->panelGetInfo.get());
            c->panelGetInfo = {};
        }
    };
    links.socialPostScore = rivals.postScore;
    // Reads and lowers the flag in one step, so each finished post is reported once.
    links.socialTakePostDone = [] {
        FacebookController* c = Instance();
        if (!c || !c->isPostDone)
            return false;
        c->isPostDone = false;
        return true;
    };
    links.socialGetScores = rivals.getScores;
    // Hands the list out once per read, but panelGetInfo still refers to it: the next successful
    // read or socialReset destroys the panel.
    links.socialTakeBuiltList = []() -> engine::GameObject* {
        FacebookController* c = Instance();
        if (!c || !c->isGetDone || !c->panelGetInfo)
            return nullptr;
        c->isGetDone = false;
        return c->panelGetInfo.get();
    };
    // The permissions passed in are ignored; FBlogin asks for its own fixed set.
    links.socialLogIn = [](const std::vector<std::string>&) {
        if (FacebookController* c = Instance())
            c->FBlogin();
    };

    ModulesHooks& hooks = Modules::hooks;
    hooks.shareLinkDialog = [](const std::string& link, const std::string& title,
                               const std::string& description, const std::string& picture,
                               std::function<void(const std::string&)> answer) {
        if (FacebookController* c = Instance())
            c->ShareLink(link, title, description, picture, std::move(answer));
    };
    hooks.appRequestDialog = [](const std::string& message, const std::string& title,
                                int maxRecipients, std::function<void(const std::string&)> answer) {
        if (FacebookController* c = Instance())
            c->AppRequest(message, title, maxRecipients, std::move(answer));
    };
}

}  // namespace game
