/*
 * Plays a social web service inside the test program, so a client can log in, read friends and
 * scores, and post without a network. Install sends every GET and POST to Handle, which records
 * the request, turns its path into a route name, gives a canned answer if the test set one, and
 * otherwise answers from the users held in memory. Tests set the state beforehand and read the
 * counters and recorded posts afterwards. One mutex guards that state, because requests arrive on
 * server threads while the test runs on its own.
 */
#include "support/FakeGraph.h"

#include <stb/stb_image_write.h>

#include <algorithm>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Handed out by device/login and demanded back by device/login_status.
const std::string kDeviceCode = "device-code-61f0";

// A 4 × 4 PNG of one colour.
std::string Picture() {
    std::vector<unsigned char> rgba(4 * 4 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 40;
        rgba[i + 1] = 120;
        rgba[i + 2] = 220;
        rgba[i + 3] = 255;
    }
    std::string png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
        },
        &png, 4, 4, 4, rgba.data(), 16);
    // The last argument above is the row length in bytes: 4 pixels of 4 bytes make 16.
    return png;
}

// Splits the path and drops the query: "/me/scores?x=1" gives "me" and "scores". A trailing slash
// adds an empty last segment, so such a path matches no two-part route.
std::vector<std::string> Segments(const std::string& target) {
    const std::string path = target.substr(0, target.find('?'));
    std::vector<std::string> segments;
    std::size_t at = 1;
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        // Decoded after splitting, so an encoded slash stays within its segment.
        segments.push_back(httplib::detail::decode_url(path.substr(at, end - at), false));
        at = end + 1;
    }
    return segments;
}

json Error(const std::string& message, int subcode = 0) {
    json error = {{"message", message}, {"type", "OAuthException"}, {"code", 190}};
    // Zero means no subcode, and the field is then left out entirely.
    if (subcode)
        error["error_subcode"] = subcode;
    return {{"error", error}};
}

httplib::Response Json(int status, const json& body) {
    httplib::Response response;
    response.status = status;
    response.set_content(body.dump(), "application/json");
    return response;
}

}  // namespace

FakeGraph::FakeGraph() {
    me_ = {"1001", "Mira Stone", 0};
    friends_ = {{"2002", "Ann Lee", 5000}, {"3003", "Bob", 3000}, {"4004", "Cy Dorn", 800}};
}

void FakeGraph::Install(httplib::Server& server) {
    // Captures this, so the FakeGraph must outlive the server it is installed in.
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        response = Handle(request);
    };
    server.Get(".*", handler);
    server.Post(".*", handler);
}

// The key is a route name as Handle builds it, such as "user/scores", not a request path. The
// answer stays in force until another replaces it.
void FakeGraph::Can(const std::string& route, Canned answer) {
    std::lock_guard lock(mutex_);
    canned_[route] = std::move(answer);
}

void FakeGraph::SetFriends(std::vector<User> friends) {
    std::lock_guard lock(mutex_);
    friends_ = std::move(friends);
}

void FakeGraph::SetOwnScore(long long score) {
    std::lock_guard lock(mutex_);
    me_.score = score;
}

long long FakeGraph::ownScore() const {
    std::lock_guard lock(mutex_);
    return me_.score;
}
// Returns a copy made under the lock, so the caller can go through it while further requests come
// in.
std::vector<long long> FakeGraph::postedScores() const {
    std::lock_guard lock(mutex_);
    return postedScores_;
}
std::vector<std::string> FakeGraph::appRequestsTo() const {
    std::lock_guard lock(mutex_);
    return appRequestsTo_;
}
std::vector<std::string> FakeGraph::feedPosts() const {
    std::lock_guard lock(mutex_);
    return feedPosts_;
}
int FakeGraph::activations() const {
    std::lock_guard lock(mutex_);
    return activations_;
}
int FakeGraph::statusPolls() const {
    std::lock_guard lock(mutex_);
    return statusPolls_;
}
std::vector<std::string> FakeGraph::targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
}
int FakeGraph::tokenLeaks() const {
    std::lock_guard lock(mutex_);
    return tokenLeaks_;
}

// Takes no lock, since Handle already holds mutex_ when it calls this; the same goes for
// ScoresBody.
bool FakeGraph::Authorised(const httplib::Request& request) const {
    return request.get_header_value("Authorization") == "Bearer " + userToken;
}

std::string FakeGraph::ScoresBody(const std::vector<User>& users) const {
    json data = json::array();
    for (const User& user : users)
        data.push_back({{"score", user.score}, {"user", {{"name", user.name}, {"id", user.id}}}});
    return json{{"data", data}}.dump();
}

httplib::Response FakeGraph::Handle(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    targets_.push_back(request.target);
    // The token belongs in the Authorization header; finding it in the target or body counts as
    // one leak per request, even if it is in both.
    if (request.target.find(userToken) != std::string::npos ||
        request.body.find(userToken) != std::string::npos)
        ++tokenLeaks_;
    const std::vector<std::string> s = Segments(request.target);
    const bool post = request.method == "POST";
    // The app proves itself with its id and client token joined by "|", as a parameter rather than
    // a header.
    const bool appCredentials = request.get_param_value("access_token") == appId + "|" + clientToken;

    // Which route, and the user it names.
    std::string route;
    std::string user;
    // The order matters. "app/scores" must be matched before the last branch, which would take
    // "app" for a user id. A POST to me/scores sets the score, while a GET falls through to that
    // last branch and becomes user/scores for the own id.
    if (s.size() == 2 && s[0] == "device" && (s[1] == "login" || s[1] == "login_status"))
        route = "device/" + s[1];
    else if (s.size() == 2 && s[0] == appId && s[1] == "activities" && post)
        route = "app/activities";
    else if (s.size() == 2 && s[0] == "app" && s[1] == "scores")
        route = "app/scores";
    else if (s.size() == 1 && s[0] == "me")
        route = "me";
    else if (s.size() == 2 && s[0] == "me" && s[1] != "scores")
        route = "me/" + s[1];
    else if (s.size() == 2 && s[0] == "me" && post)
        route = "me/scores";
    else if (s.size() == 2 && (s[1] == "scores" || s[1] == "picture")) {
        route = "user/" + s[1];
        user = s[0] == "me" ? me_.id : s[0];
    } else
        return Json(404, Error("no such path"));

    // Comes after the request is recorded but before the credential checks and the other counters,
    // so a canned login_status does not raise statusPolls_. Paths without a route were already
    // turned away with 404.
    if (auto it = canned_.find(route); it != canned_.end()) {
        httplib::Response response;
        response.status = it->second.status;
        response.set_content(it->second.body, "application/json");
        return response;
    }

    if (route == "device/login") {
        if (!post || !appCredentials)
            return Json(400, Error("bad client credentials"));
        return Json(200, {{"code", kDeviceCode},
                          {"user_code", userCode},
                          {"verification_uri", "https://login.invalid/device"},
                          {"expires_in", 420},
                          {"interval", 1}});
    }
    if (route == "device/login_status") {
        if (!post || !appCredentials || request.get_param_value("code") != kDeviceCode)
            return Json(400, Error("bad device code"));
        ++statusPolls_;
        // An expired login wins over a pending one.
        if (expireLogin)
            return Json(400, Error("expired", 1349152));
        // With pendingPolls at 2, polls 1 and 2 are told to wait and poll 3 gets the token. A
        // negative value keeps the login pending for good. Polls with a wrong code were refused
        // above and do not count.
        if (pendingPolls < 0 || statusPolls_ <= pendingPolls)
            return Json(400, Error("authorization pending", 1349174));
        return Json(200, {{"access_token", userToken}, {"expires_in", 5183944}});
    }
    if (route == "app/activities") {
        // Accepts either the app's credentials or a logged-in user.
        if (!appCredentials && !Authorised(request))
            return Json(400, Error("bad client credentials"));
        ++activations_;
        return Json(200, {{"success", true}});
    }
    // Pictures are served without a token, so this stands above the Authorised check. The route
    // me/picture leaves user empty and needs its own test here.
    if (route == "user/picture" || route == "me/picture") {
        const bool known = user == me_.id || route == "me/picture" ||
                           std::any_of(friends_.begin(), friends_.end(),
                                       [&](const User& f) { return f.id == user; });
        if (!known)
            return Json(404, Error("no such user"));
        // The status is left unset, and httplib then sends 200.
        httplib::Response response;
        response.set_content(Picture(), "image/png");
        return response;
    }
    // Each route below needs the user's token.
    if (!Authorised(request))
        return Json(401, Error("invalid token"));
    if (route == "me")
        return Json(200, {{"id", me_.id},
                          {"first_name", me_.name.substr(0, me_.name.find(' '))},
                          {"name", me_.name}});
    if (route == "me/friends") {
        json data = json::array();
        for (const User& f : friends_)
            data.push_back({{"id", f.id}, {"name", f.name}});
        return Json(200, {{"data", data}});
    }
    if (route == "user/scores") {
        if (user != me_.id)
            return Json(403, Error("only your own score"));
        httplib::Response response;
        response.set_content(ScoresBody({me_}), "application/json");
        return response;
    }
    if (route == "me/scores") {
        const std::string text = request.get_param_value("score");
        // Accepts digits only, so a minus sign or a fraction is refused before stoll sees it.
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            return Json(400, Error("bad score"));
        // The new score replaces the old one even when it is lower.
        me_.score = std::stoll(text);
        postedScores_.push_back(me_.score);
        return Json(200, {{"success", true}});
    }
    if (route == "app/scores") {
        std::vector<User> all = friends_;
        // Added last, and the sort is stable, so on equal scores the player comes after the
        // friends.
        all.push_back(me_);
        std::stable_sort(all.begin(), all.end(),
                         [](const User& a, const User& b) { return a.score > b.score; });
        httplib::Response response;
        response.set_content(ScoresBody(all), "application/json");
        return response;
    }
    if (route == "me/apprequests" && post) {
        const std::string to = request.get_param_value("to");
        appRequestsTo_.push_back(to);
        // Numbered after the push, so the first request is "req-1"; feed posts are numbered the
        // same way.
        return Json(200, {{"request", "req-" + std::to_string(appRequestsTo_.size())}, {"to", to}});
    }
    if (route == "me/feed" && post) {
        feedPosts_.push_back(request.get_param_value("link"));
        return Json(200, {{"id", me_.id + "_" + std::to_string(feedPosts_.size())}});
    }
    // Reached by unhandled names under "me", and by a GET to apprequests or feed.
    return Json(404, Error("no such path"));
}
