#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// A small stand-in for the social network's Graph service: device-code log-in, the player,
/// friends and their scores, pictures, app requests, feed posts and app events. Paths are
/// routed on the raw request target, so an id sent as one encoded segment stays one.
class FakeGraph {
public:
    struct User {
        std::string id;
        std::string name;
        long long score = 0;
    };
    /// A fixed answer for one route instead of the real one (bad answers in tests).
    struct Canned {
        int status = 200;
        std::string body;
    };

    std::string appId = "varnolt-test";
    std::string clientToken = "client-7d1e";
    /// The user token handed out on approval; tests look for it where it must not be.
    std::string userToken = "tok-SECRET-9b3c51";
    std::string userCode = "VRN-4821";
    /// Status polls answered "pending" before the log-in is approved (negative: never).
    int pendingPolls = 1;
    /// Every status poll answers "expired".
    bool expireLogin = false;

    FakeGraph();
    /// Routes every request of the server here.
    void Install(httplib::Server& server);

    /// Route names: "device/login", "device/login_status", "me", "me/picture", "me/friends",
    /// "user/scores", "me/scores", "app/scores", "me/apprequests", "me/feed", "user/picture",
    /// "app/activities".
    void Can(const std::string& route, Canned answer);
    void SetFriends(std::vector<User> friends);
    void SetOwnScore(long long score);

    long long ownScore() const;
    std::vector<long long> postedScores() const;
    std::vector<std::string> appRequestsTo() const;
    std::vector<std::string> feedPosts() const;
    int activations() const;
    int statusPolls() const;
    /// Raw request targets seen, in order.
    std::vector<std::string> targets() const;
    /// Requests that carried the user token outside the Authorization header.
    int tokenLeaks() const;

private:
    httplib::Response Handle(const httplib::Request& request);
    bool Authorised(const httplib::Request& request) const;
    std::string ScoresBody(const std::vector<User>& users) const;

    mutable std::mutex mutex_;
    User me_;
    std::vector<User> friends_;
    std::map<std::string, Canned> canned_;
    std::vector<long long> postedScores_;
    std::vector<std::string> appRequestsTo_;
    std::vector<std::string> feedPosts_;
    std::vector<std::string> targets_;
    int activations_ = 0;
    int statusPolls_ = 0;
    int tokenLeaks_ = 0;
};
