/*
 * Answers score requests over HTTP, turning each POSTed form into a plain-text body and a status.
 * Route wraps the script handlers in shared decoding and error handling; they read lists through
 * the cache, take the day's text from the current pool, or queue a post with the writer and wait
 * for its commit. The writer passes its changes to the cache before a post is answered, which is
 * where the two paths meet. Bind has to succeed before Serve, which then blocks until Stop.
 */
#include "server/scores/ScoreServer.h"

#include <httplib.h>

#include <optional>
#include <stdexcept>

#include "game/online/protocol/FieldText.h"
#include "game/online/protocol/PlayerText.h"
#include "game/online/protocol/ScoreProtocol.h"
#include "server/scores/DeviceHash.h"
#include "server/scores/RequestLog.h"

namespace server::scores {

namespace {

using game::protocol::FieldText;
using game::protocol::PlayerRecord;
using game::protocol::PlayerText;
using game::protocol::ScoreProtocol;
using game::protocol::WebForm;

constexpr const char* kTextType = "text/plain; charset=utf-8";
constexpr const char* kBadRequest = "Bad request";
constexpr auto kSharedListAge = std::chrono::seconds(1);

// Sets the status and yields the body together, so a handler can reject a form in one return
// statement.
std::string Refuse(int& status) {
    status = 400;
    return kBadRequest;
}

// The list length asked for, clamped to what a list holds; missing means the longest.
std::optional<int> ListLimit(const WebForm& form) {
    const auto text = form.Get("limit");
    if (!text)
        return ScoreProtocol::listLimitMax;
    const auto value = FieldText::ParseInteger(*text);
    if (!value)
        return std::nullopt;
    // Clamping happens in 64 bits, before the cast: a parsed 5000000000 becomes listLimitMax
    // instead of wrapping in an int. Text that is no integer gave nullopt above, which the list
    // handlers turn into a 400.
    return static_cast<int>(std::clamp<std::int64_t>(*value, ScoreProtocol::listLimitMin,
                                                      ScoreProtocol::listLimitMax));
}

const char* StatusText(int status) {
    switch (status) {
    case 400: return kBadRequest;
    case 404: return "Not found";
    case 405: return "Method not allowed";
    case 413: return "Request too large";
    case 429: return "Too many requests";
    default: return "Error";
    }
}

// A missing field is an empty optional, which equals no table name, so it is refused like a wrong
// one.
bool IsTable(const WebForm& form, std::string_view table) { return form.Get("table") == table; }

}  // namespace

// Members are built in header order, so the cache exists before the writer whose callback
// refreshes it, and outlives it on destruction. The parameter `options` has been moved from by the
// time the later members are built; hence `this->options`. A shared store limits a cached list's
// age to one second, since other processes commit without running this callback.
ScoreServer::ScoreServer(ScoreStore& store, DailyPool pool, ScoreServerOptions options)
    : store(store),
      options(std::move(options)),
      cache(store.Shared() ? std::chrono::duration_cast<ListCache::Clock::duration>(kSharedListAge)
                           : ListCache::Clock::duration::max()),
      writer(store, [this](const std::vector<PlayerChange>& changes) { cache.Refresh(changes); }),
      limiter(this->options.rate),
      pool(std::make_shared<const DailyPool>(std::move(pool))),
      http(std::make_unique<httplib::Server>()) {
    const int threads = std::max(1, this->options.threads);
    // Runs later, when listening starts, so the count is captured by value; the server takes
    // ownership of the returned pool.
    http->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http->set_payload_max_length(ScoreProtocol::bodyMaxBytes);
    // Headers and body go out in separate writes; without this each answer waits for an ACK.
    http->set_tcp_nodelay(true);
    // No SO_REUSEPORT: a second server on a taken port must fail, not silently share it.
    http->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http->set_keep_alive_max_count(100000);
    // An idle connection occupies a worker thread, so it is dropped after five seconds to let
    // another client have the thread.
    http->set_keep_alive_timeout(5);
    http->set_read_timeout(5, 0);
    http->set_write_timeout(5, 0);

    http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        // Comes before the limiter so that a request turned away with 429 has also passed Begin
        // when the logger calls End.
        RequestLog::Begin();
        if (limiter.Allow(ClientAddress(request)))
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 429;
        response.set_content("Too many requests", kTextType);
        return httplib::Server::HandlerResponse::Handled;
    });
    http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // Bodies written by the handlers stay; only errors raised by the HTTP library itself, such
        // as an unknown path, arrive here empty.
        if (response.body.empty())
            response.set_content(StatusText(response.status), kTextType);
    });
    http->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        RequestLog::End(this->options.log, request.method, request.path, response.status, response.body.size());
    });
    http->Get("/health", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", kTextType);
    });
    Route(ScoreProtocol::scriptPost.data(), &ScoreServer::PostScore);
    Route(ScoreProtocol::scriptCountry.data(), &ScoreServer::CountryList);
    Route(ScoreProtocol::scriptWorld.data(), &ScoreServer::WorldList);
    Route(ScoreProtocol::scriptMultiplayer.data(), &ScoreServer::RaceList);
    Route(ScoreProtocol::scriptMissions.data(), &ScoreServer::Mission);
    Route(ScoreProtocol::scriptChallenge.data(), &ScoreServer::Challenge);
}

ScoreServer::~ScoreServer() {
    // Connections end first, so no handler is left to post when the writer drains its queue. After
    // a finished Serve the second writer stop finds the thread already joined and does nothing
    // more.
    Stop();
    writer.Stop();
}

void ScoreServer::Route(const char* script, Handler handler) {
    http->Post(std::string("/") + script, [this, handler](const httplib::Request& request, httplib::Response& response) {
        int status = 200;
        std::string body;
        // A body that does not decode gets a 400 without reaching the handler, so handlers can
        // rely on having a form.
        const auto form = WebForm::Decode(request.body);
        if (!form) {
            body = Refuse(status);
        } else {
            try {
                // The handler changes `status` only on failure; otherwise the 200 set above
                // stands. Exceptions from a list query end in the catch below, while a failed
                // commit is caught on the writer thread and comes back as false.
                body = (this->*handler)(*form, status);
            } catch (const std::exception& error) {
                std::fprintf(options.log, "event=store-failed error=\"%s\"\n", error.what());
                status = 500;
                body = "Error";
            }
        }
        response.status = status;
        response.set_content(body, kTextType);
    });
}

int ScoreServer::Bind() {
    // Both ways of binding report failure as -1 here: port 0 returns the number the system chose,
    // a fixed port returns itself.
    const int port = options.port == 0 ? http->bind_to_any_port(options.bind)
                                       : (http->bind_to_port(options.bind, options.port) ? options.port : -1);
    if (port <= 0)
        throw std::runtime_error("cannot listen on " + options.bind + ":" + std::to_string(options.port));
    return port;
}

void ScoreServer::Serve() {
    http->listen_after_bind();
    // Every handler has returned; the posts they queued are already committed or refused.
    writer.Stop();
}

void ScoreServer::Stop() { http->stop(); }

void ScoreServer::SetPool(DailyPool next) {
    // Built before taking the lock, which then covers little more than a pointer swap. Requests
    // already holding the old pool keep it alive until they finish.
    auto shared = std::make_shared<const DailyPool>(std::move(next));
    std::lock_guard lock(poolMutex);
    pool = std::move(shared);
}

std::shared_ptr<const DailyPool> ScoreServer::Pool() const {
    std::lock_guard lock(poolMutex);
    return pool;
}

std::chrono::sys_days ScoreServer::Today() const {
    // Days turn over at midnight UTC, whatever the server's time zone: 23:59:59 UTC still belongs
    // to the old day, one second later to the next.
    return std::chrono::floor<std::chrono::days>(options.now());
}

std::string ScoreServer::ClientAddress(const httplib::Request& request) const {
    if (options.trustedProxy.empty() || request.remote_addr != options.trustedProxy ||
        !request.has_header("X-Forwarded-For"))
        return request.remote_addr;
    // The proxy appends the address it saw; what comes before it is the client's own claim.
    const std::string forwarded = request.get_header_value("X-Forwarded-For");
    // For "first, second" this takes " second", and the trimming below leaves "second". Without a
    // comma the whole value is used; one of only spaces trims to nothing and falls back to the
    // peer address.
    std::string last = forwarded.substr(forwarded.rfind(',') == std::string::npos ? 0 : forwarded.rfind(',') + 1);
    last.erase(0, last.find_first_not_of(' '));
    last.erase(last.find_last_not_of(' ') + 1);
    return last.empty() ? request.remote_addr : last;
}

std::string ScoreServer::PostScore(const WebForm& form, int& status) {
    auto record = PlayerRecord::FromForm(form);
    if (!record)
        return Refuse(status);
    // Must precede the queueing: the store expects the hash in `idUser` and would otherwise be
    // handed the raw device id.
    record->idUser = DeviceHash::Of(record->idUser);
    // Blocks this worker thread until the post's group is committed or refused, so the done answer
    // is never sent for a score that was not stored.
    if (!writer.Post(std::move(*record)).get()) {
        status = 503;
        return "Error";
    }
    return std::string(ScoreProtocol::answerDone);
}

std::string ScoreServer::CountryList(const WebForm& form, int& status) {
    const auto limit = ListLimit(form);
    const std::string_view asked = form.Get("country").value_or(ScoreProtocol::none);
    const std::string country = PlayerText::SanitizeCountry(asked);
    // A country the sanitizer would alter is refused rather than answered with the list of a
    // different one.
    if (!IsTable(form, ScoreProtocol::tablePlayers) || !limit || (country != asked))
        return Refuse(status);
    const std::string key = "country:" + country + ":" + std::to_string(*limit);
    // The world asked for by its country name ranks everyone, like the world list.
    const std::string reach = country == ScoreProtocol::none ? std::string() : country;
    return cache.Get(key, [this, country, count = *limit] { return store.BestScores(country, count); },
                     {ListReach::Order::best, reach, *limit});
}

std::string ScoreServer::WorldList(const WebForm& form, int& status) {
    const auto limit = ListLimit(form);
    if (!IsTable(form, ScoreProtocol::tablePlayers) || !limit)
        return Refuse(status);
    // Spelled as CountryList builds it for the country "Null", so both ways of asking for the
    // world use the same cache key.
    const std::string key = "country:Null:" + std::to_string(*limit);
    return cache.Get(key, [this, count = *limit] { return store.BestScores(ScoreProtocol::none, count); },
                     {ListReach::Order::best, {}, *limit});
}

std::string ScoreServer::RaceList(const WebForm& form, int& status) {
    const auto limit = ListLimit(form);
    if (!IsTable(form, ScoreProtocol::tablePlayers) || !limit)
        return Refuse(status);
    const std::string key = "race:" + std::to_string(*limit);
    return cache.Get(key, [this, count = *limit] { return store.MostWins(count); },
                     {ListReach::Order::wins, {}, *limit});
}

std::string ScoreServer::Mission(const WebForm& form, int& status) {
    if (!IsTable(form, ScoreProtocol::tableMissions))
        return Refuse(status);
    // The temporary shared_ptr keeps this pool alive until the answer is built, even if SetPool
    // replaces it meanwhile.
    return Pool()->MissionFor(Today());
}

std::string ScoreServer::Challenge(const WebForm& form, int& status) {
    if (!IsTable(form, ScoreProtocol::tableChallenge))
        return Refuse(status);
    return Pool()->ChallengeFor(Today());
}

}  // namespace server::scores
