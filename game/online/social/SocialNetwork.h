#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/DrawList2D.h"

namespace game {

/// One answer of the social network: a JSON body, or a picture.
struct GraphAnswer {
    /// Empty on success; else a short reason that never quotes credentials.
    std::string error;
    /// The raw body, at most the request's size limit.
    std::string text;
    /// The parsed body of a JSON request that succeeded.
    nlohmann::json json;
    std::shared_ptr<const engine::PixelImage> picture;

    bool ok() const { return error.empty(); }
};

/// Form fields in order; each value is encoded on its own.
using GraphForm = std::vector<std::pair<std::string, std::string>>;

enum class StatusLogin { none, waiting, approved, failed };

/// The device-code log-in the player completes in a browser: what our dialog shows.
struct DeviceLogin {
    StatusLogin status = StatusLogin::none;
    /// The code the player types on the provider's page.
    std::string userCode;
    /// The provider's page where the code is typed.
    std::string verificationUri;
    /// Why the last log-in failed ("not configured", "expired", …).
    std::string error;
};

/// What the game asks of the social network: log-in, Graph reads and writes, pictures.
/// Answers arrive on the main thread, from `Update`.
class SocialNetwork {
public:
    using Answer = std::function<void(const GraphAnswer&)>;
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    /// Reads the settings and, when a log-in was kept, checks it; `done` runs once ready.
    virtual void Init(std::function<void()> done) = 0;
    /// Tells the network the game came to the front.
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    /// The logged-in user's id ("" when none).
    virtual std::string UserId() const = 0;
    /// Starts a device-code log-in asking for these permissions; `done` gets the outcome.
    virtual void LogIn(const std::vector<std::string>& permissions, Answer done) = 0;
    /// Forgets the log-in, also the kept one.
    virtual void LogOut() = 0;
    virtual const DeviceLogin& login() const = 0;
    /// Graph requests; `path` starts with "/" and is already encoded.
    virtual void Get(const std::string& path, Answer answer) = 0;
    virtual void Post(const std::string& path, const GraphForm& form, Answer answer) = 0;
    virtual void GetPicture(const std::string& path, Answer answer) = 0;
    /// The full address of a Graph path ("" when no network is configured).
    virtual std::string Address(std::string_view path) const = 0;
    /// Delivers finished answers and moves a log-in on; `now` in unscaled seconds.
    virtual void Update(double now) = 0;
};

}  // namespace game
