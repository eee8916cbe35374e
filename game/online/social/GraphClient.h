#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Web.h"
#include "game/online/social/SocialNetwork.h"

namespace game {

/// Where the Graph service is and who the game is to it; from the settings
/// `social.graphBase`, `social.appId` and `social.clientToken`.
struct GraphSettings {
    std::string graphBase;
    std::string appId;
    std::string clientToken;

    bool configured() const;
    static GraphSettings FromSettings();
};

/// Our Graph-style client on the engine's web client. The access token lives in memory and in
/// the desktop's secret service (when one answers); it rides in the Authorization header and
/// is never logged, written to a file or put into an address.
class GraphClient : public SocialNetwork {
public:
    /// Most rows any list answer yields.
    static constexpr std::size_t kMaxRows = 30;

    explicit GraphClient(engine::Web& web, GraphSettings settings = GraphSettings::FromSettings());

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override;
    bool IsLoggedIn() const override { return !token_.empty() && !userId_.empty(); }
    std::string UserId() const override { return userId_; }
    void LogIn(const std::vector<std::string>& permissions, Answer done) override;
    void LogOut() override;
    const DeviceLogin& login() const override { return login_; }
    void Get(const std::string& path, Answer answer) override;
    void Post(const std::string& path, const GraphForm& form, Answer answer) override;
    void GetPicture(const std::string& path, Answer answer) override;
    void Update(double now) override;

    /// The full address of a Graph path under the base address.
    std::string Address(std::string_view path) const override;
    /// A form body with every name and value percent-encoded.
    static std::string EncodeForm(const GraphForm& form);
    /// Whether a token may be used: 1–4096 visible ASCII characters, no spaces.
    static bool IsUsableToken(std::string_view token);
    /// The secret service's label for this game's log-in on this device and network.
    std::string SecretLabel() const;

private:
    enum class Kind { json, picture };
    struct Pending {
        engine::WebRequestPtr request;
        Kind kind;
        Answer answer;
    };

    void Send(engine::WebRequestPtr request, Kind kind, Answer answer);
    std::vector<std::string> AuthHeader() const;
    GraphAnswer Read(const engine::WebRequest& request, Kind kind) const;
    void Fail(const Answer& answer, std::string reason) const;
    void OnDeviceCode(const GraphAnswer& answer);
    void PollLogin();
    void OnLoginStatus(const GraphAnswer& answer);
    void FinishLogin(std::string error);
    void AdoptToken(std::string token, bool keep, std::function<void(std::string error)> done);

    engine::Web& web_;
    GraphSettings settings_;
    bool initialized_ = false;
    std::string token_;
    std::string userId_;
    std::vector<Pending> pending_;
    double now_ = 0;

    DeviceLogin login_;
    Answer loginDone_;
    std::string deviceCode_;
    double pollInterval_ = 5;
    double nextPollAt_ = 0;
    double expiresAt_ = 0;
    bool polling_ = false;  // a status request is in flight
};

}  // namespace game
