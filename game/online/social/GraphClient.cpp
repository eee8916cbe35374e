/*
 * Sends requests to the graph server and runs the device-code log-in. Get, Post and GetPicture
 * queue a web request in pending_; Update, which must be called regularly with the time in
 * seconds, collects the finished ones, turns them into GraphAnswers and calls their callbacks.
 * LogIn asks for a device code, PollLogin repeats the status question until a token, a refusal or
 * the deadline, and AdoptToken accepts the token only once the server names its user. Later
 * requests then carry that token, and the secret store keeps it for the next Init.
 */
#include "game/online/social/GraphClient.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/SecretStore.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlCoding.h"

namespace game {
namespace {

// Device-code answers the provider sends while the player has not yet typed the code, and
// when asked to poll more slowly; anything else ends the log-in.
constexpr int kPending = 1349174;
constexpr int kSlowDown = 1349172;
// Upper limit on the wait for the player, whatever lifetime the server states: an answer of 7200
// seconds is cut to 3600.
constexpr double kMaxLoginSeconds = 3600;

// Gives 0 when there is no usable subcode; that matches neither constant above, so OnLoginStatus
// ends the log-in.
int ErrorSubcode(const nlohmann::json& body) {
    if (!body.is_object() || !body.contains("error") || !body["error"].is_object())
        return 0;
    const nlohmann::json& error = body["error"];
    auto it = error.find("error_subcode");
    return it != error.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// A missing field and one that is not a string both give an empty text, so callers need only one
// test.
std::string Text(const nlohmann::json& body, const char* key) {
    if (!body.is_object())
        return {};
    auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double Number(const nlohmann::json& body, const char* key, double fallback) {
    if (!body.is_object())
        return fallback;
    auto it = body.find(key);
    return it != body.end() && it->is_number() ? it->get<double>() : fallback;
}

}  // namespace

// All three values are needed; until then Get, Post, GetPicture and LogIn answer "not configured"
// without sending anything.
bool GraphSettings::configured() const {
    return engine::Web::IsFetchable(graphBase) && !appId.empty() && !clientToken.empty();
}

GraphSettings GraphSettings::FromSettings() {
    return {engine::Settings::GetString("social.graphBase", ""),
            engine::Settings::GetString("social.appId", ""),
            engine::Settings::GetString("social.clientToken", "")};
}

GraphClient::GraphClient(engine::Web& web, GraphSettings settings)
    : web_(web), settings_(std::move(settings)) {}

// Joins with a single slash: a base ending in "/v1//" gives "/v1/me" for both "me" and "/me".
std::string GraphClient::Address(std::string_view path) const {
    if (settings_.graphBase.empty())
        return {};
    std::string base = settings_.graphBase;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    if (path.empty() || path.front() != '/')
        base += '/';
    return base + std::string(path);
}

// Names and values are escaped so that a "&" or "=" inside them cannot split a field: the value
// 1&2 travels as 1%262.
std::string GraphClient::EncodeForm(const GraphForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty())
            body += '&';
        body += engine::PercentEncode(name) + "=" + engine::PercentEncode(value);
    }
    return body;
}

// Accepts 1 to 4096 bytes from 0x21 to 0x7e. The token goes into a header line, where a space or
// line break would change its meaning. The unsigned char keeps bytes above 0x7f from comparing as
// negative.
bool GraphClient::IsUsableToken(std::string_view token) {
    return !token.empty() && token.size() <= 4096 &&
           std::all_of(token.begin(), token.end(), [](unsigned char c) { return c > ' ' && c < 0x7f; });
}

// Lookup, Store and Clear must all use this same label. It includes the app, the server and the
// device, so after a change of any of them a token kept earlier is not found.
std::string GraphClient::SecretLabel() const {
    return settings_.appId + "@" + settings_.graphBase + " device " +
           engine::Device::UniqueIdentifier();
}

std::vector<std::string> GraphClient::AuthHeader() const {
    if (token_.empty())
        return {};
    return {"Authorization: Bearer " + token_};
}

void GraphClient::Init(std::function<void()> done) {
    // Set before a kept token is checked, so being initialized does not mean being logged in. The
    // callback runs inside this call when there is no token to check, otherwise from a later
    // Update, and also when the token is not taken.
    initialized_ = true;
    if (!settings_.configured()) {
        if (done)
            done();
        return;
    }
    std::optional<std::string> kept = engine::SecretStore::Lookup(SecretLabel());
    if (!kept || !IsUsableToken(*kept)) {
        if (done)
            done();
        return;
    }
    AdoptToken(std::move(*kept), false, [done](const std::string& error) {
        if (!error.empty())
            engine::Log::Info("social: the kept log-in was not taken: ", error);
        if (done)
            done();
    });
}

void GraphClient::ActivateApp() {
    if (!settings_.configured())
        return;
    Post("/" + engine::PercentEncode(settings_.appId) + "/activities",
         {{"event", "activate_app"}, {"advertiser_id", engine::Device::UniqueIdentifier()}},
         nullptr);
}

void GraphClient::LogIn(const std::vector<std::string>& permissions, Answer done) {
    // The callback of the earlier caller is replaced and never called.
    if (login_.status == StatusLogin::waiting) {
        // One log-in at a time; the newer caller gets the outcome.
        loginDone_ = std::move(done);
        return;
    }
    login_ = {};
    loginDone_ = std::move(done);
    if (!settings_.configured()) {
        FinishLogin("not configured");
        return;
    }
    std::string scope;
    for (const std::string& permission : permissions)
        scope += (scope.empty() ? "" : ",") + permission;
    // Waiting begins before the device code is known; PollLogin holds back until deviceCode_ is
    // filled.
    login_.status = StatusLogin::waiting;
    const GraphForm form = {{"access_token", settings_.appId + "|" + settings_.clientToken},
                            {"scope", scope}};
    Send(web_.PostForm(Address("/device/login"), EncodeForm(form)), Kind::json,
         [this](const GraphAnswer& answer) { OnDeviceCode(answer); });
}

void GraphClient::OnDeviceCode(const GraphAnswer& answer) {
    if (!answer.ok()) {
        FinishLogin(answer.error);
        return;
    }
    const std::string code = Text(answer.json, "code");
    const std::string userCode = Text(answer.json, "user_code");
    const std::string page = Text(answer.json, "verification_uri");
    const double expires = Number(answer.json, "expires_in", 0);
    // A missing "expires_in" reads as 0 and is refused here, as are a missing code and a user code
    // longer than 32 characters.
    if (code.empty() || userCode.empty() || userCode.size() > 32 ||
        !engine::App::IsWebAddress(page) || expires <= 0) {
        FinishLogin("the log-in answer is incomplete");
        return;
    }
    deviceCode_ = code;
    login_.userCode = userCode;
    login_.verificationUri = page;
    // Without an "interval" the polls come every 5 seconds, and a stated one is held between 1 and
    // 60. With now_ at 100, an interval of 5 and a lifetime of 420, the first poll is due at 105
    // and the log-in expires at 520.
    pollInterval_ = std::clamp(Number(answer.json, "interval", 5), 1.0, 60.0);
    expiresAt_ = now_ + std::min(expires, kMaxLoginSeconds);
    nextPollAt_ = now_ + pollInterval_;
    if (!engine::App::OpenURL(page))
        engine::Log::Info("social: the log-in page could not be opened; the dialog shows it");
}

void GraphClient::PollLogin() {
    // Only one status request is out at a time. deviceCode_ is empty before the code arrives and
    // again once a token has been accepted, which stops the polls in both cases.
    if (login_.status != StatusLogin::waiting || deviceCode_.empty() || polling_)
        return;
    if (now_ >= expiresAt_) {
        FinishLogin("expired");
        return;
    }
    if (now_ < nextPollAt_)
        return;
    polling_ = true;
    const GraphForm form = {{"access_token", settings_.appId + "|" + settings_.clientToken},
                            {"code", deviceCode_}};
    Send(web_.PostForm(Address("/device/login_status"), EncodeForm(form)), Kind::json,
         [this](const GraphAnswer& answer) { OnLoginStatus(answer); });
}

void GraphClient::OnLoginStatus(const GraphAnswer& answer) {
    polling_ = false;
    // The log-in may have ended while this poll was on its way, and a late answer must not revive
    // it.
    if (login_.status != StatusLogin::waiting)
        return;
    nlohmann::json body = answer.json;
    // Read leaves json null for a failed request, yet the pending and slow-down codes come in such
    // a body, so the text is parsed again here.
    if (!answer.ok() && body.is_null())
        body = nlohmann::json::parse(answer.text, nullptr, false);
    const std::string token = Text(body, "access_token");
    if (answer.ok() && !token.empty()) {
        if (!IsUsableToken(token)) {
            FinishLogin("the log-in answer is incomplete");
            return;
        }
        deviceCode_.clear();  // approved: no more polls while the user is looked up
        AdoptToken(token, true, [this](std::string error) { FinishLogin(std::move(error)); });
        return;
    }
    const int subcode = ErrorSubcode(body);
    // Each request to slow down adds 5 seconds, from 5 to 10 to 15 and so on, up to 60.
    if (subcode == kSlowDown)
        pollInterval_ = std::min(pollInterval_ + 5, 60.0);
    if (subcode == kPending || subcode == kSlowDown) {
        nextPollAt_ = now_ + pollInterval_;
        return;
    }
    FinishLogin(answer.ok() ? "the log-in was refused" : answer.error);
}

// Takes a token once the network names its user; `keep` stores it in the secret service.
void GraphClient::AdoptToken(std::string token, bool keep,
                             std::function<void(std::string error)> done) {
    // Must be in place before the Get below, which refuses to send without a token and builds its
    // header from this one.
    token_ = std::move(token);
    userId_.clear();
    Get("/me?fields=id", [this, keep, done](const GraphAnswer& answer) {
        std::string id;
        if (answer.ok() && answer.json.is_object() && answer.json.contains("id")) {
            const nlohmann::json& value = answer.json["id"];
            id = value.is_string() ? value.get<std::string>()
                                   : value.is_number_integer() ? value.dump() : std::string();
        }
        if (id.empty() || id.size() > 128) {
            token_.clear();
            // Only a token that came from the store needs removing from it; a new one is stored
            // further down, after its user is known.
            if (!keep)
                engine::SecretStore::Clear(SecretLabel());
            done(answer.ok() ? "the network did not name the user" : answer.error);
            return;
        }
        userId_ = id;
        // A failed store does not fail the log-in; the token still works from memory.
        if (keep && !engine::SecretStore::Store(SecretLabel(), token_))
            engine::Log::Info("social: no secret service answered; the log-in lasts this session");
        done({});
    });
}

// An empty error means approved, anything else failed. login_ is updated before the callback runs,
// so the callback sees the final state.
void GraphClient::FinishLogin(std::string error) {
    deviceCode_.clear();
    login_.status = error.empty() ? StatusLogin::approved : StatusLogin::failed;
    login_.error = error;
    if (!loginDone_)
        return;
    // Moved out and reset before the call, because the callback may start another LogIn, whose own
    // callback must not be overwritten afterwards.
    Answer done = std::move(loginDone_);
    loginDone_ = nullptr;
    GraphAnswer answer;
    answer.error = std::move(error);
    done(answer);
}

void GraphClient::LogOut() {
    token_.clear();
    userId_.clear();
    login_ = {};
    deviceCode_.clear();
    engine::SecretStore::Clear(SecretLabel());
}

// Calls back at once, before the caller's Get, Post or GetPicture returns, whereas queued requests
// answer from a later Update.
void GraphClient::Fail(const Answer& answer, std::string reason) const {
    if (!answer)
        return;
    GraphAnswer failed;
    failed.error = std::move(reason);
    answer(failed);
}

void GraphClient::Get(const std::string& path, Answer answer) {
    if (!settings_.configured())
        return Fail(answer, "not configured");
    if (token_.empty())
        return Fail(answer, "not logged in");
    Send(web_.GetWith(Address(path), AuthHeader()), Kind::json, std::move(answer));
}

void GraphClient::Post(const std::string& path, const GraphForm& form, Answer answer) {
    if (!settings_.configured())
        return Fail(answer, "not configured");
    std::vector<std::string> headers = AuthHeader();
    GraphForm fields = form;
    if (headers.empty())  // app events go with the app's own credentials
        fields.emplace_back("access_token", settings_.appId + "|" + settings_.clientToken);
    Send(web_.PostFormWith(Address(path), EncodeForm(fields), std::move(headers)), Kind::json,
         std::move(answer));
}

void GraphClient::GetPicture(const std::string& path, Answer answer) {
    if (!settings_.configured())
        return Fail(answer, "not configured");
    // Unlike Get, this goes out without a token too, simply with no Authorization header.
    Send(web_.GetPictureWith(Address(path), AuthHeader()), Kind::picture, std::move(answer));
}

void GraphClient::Send(engine::WebRequestPtr request, Kind kind, Answer answer) {
    pending_.push_back({std::move(request), kind, std::move(answer)});
}

GraphAnswer GraphClient::Read(const engine::WebRequest& request, Kind kind) const {
    GraphAnswer answer;
    answer.text = request.text;
    if (!request.ok()) {
        answer.error = request.error;
        // The network's own reason, cut short; it names no credentials of ours.
        const auto body = nlohmann::json::parse(request.text, nullptr, false);
        // Adds at most 160 characters of the server's message to the transport error; a body that
        // is not JSON leaves the error as it was.
        if (body.is_object() && body.contains("error") && body["error"].is_object()) {
            const std::string message = Text(body["error"], "message");
            if (!message.empty())
                answer.error += ": " + message.substr(0, 160);
        }
        return answer;
    }
    if (kind == Kind::picture) {
        answer.picture = request.picture;
        return answer;
    }
    answer.json = nlohmann::json::parse(request.text, nullptr, false);
    // Valid JSON that is not an object, such as a list, also counts as malformed, and json becomes
    // null so that callers never meet a discarded value.
    if (answer.json.is_discarded() || !answer.json.is_object()) {
        answer.json = nullptr;
        answer.error = "malformed answer";
    }
    return answer;
}

void GraphClient::Update(double now) {
    // Set first, because callbacks run below compute their poll times and deadlines from now_.
    now_ = now;
    // Answers may send new requests; those wait for the next pass.
    std::vector<Pending> done;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->request->isDone) {
            done.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& finished : done) {
        GraphAnswer answer = Read(*finished.request, finished.kind);
        // Only a JSON request refused with 401 while a token is held ends the log-in; a refused
        // picture does not. LogOut comes before the callback, which therefore already sees the
        // logged-out state.
        if (finished.request->status == 401 && !token_.empty() && finished.kind == Kind::json) {
            engine::Log::Info("social: the network ended the log-in");
            LogOut();
        }
        if (finished.answer)
            finished.answer(answer);
    }
    // Comes after the answers, so a device code or poll result received in this pass is already
    // taken into account.
    PollLogin();
}

}  // namespace game
