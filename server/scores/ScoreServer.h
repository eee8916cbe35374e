#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "server/scores/DailyPool.h"
#include "server/scores/ListCache.h"
#include "server/scores/RateLimiter.h"
#include "server/scores/ScoreStore.h"
#include "server/scores/ScoreWriter.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace server::scores {

struct ScoreServerOptions {
    std::string bind = "127.0.0.1";
    int port = 8080;  ///< 0 picks a free one
    int threads = 128;  ///< a keep-alive connection holds one while it is open
    double rate = 0;  ///< requests per second per address; 0 = no limit
    std::string trustedProxy;  ///< the address whose X-Forwarded-For is believed
    std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };
    std::FILE* log = stderr;
};

/// The score scripts over HTTP: posts, lists, the day's mission and challenge, and /health.
class ScoreServer {
public:
    ScoreServer(ScoreStore& store, DailyPool pool, ScoreServerOptions options);
    ~ScoreServer();
    ScoreServer(const ScoreServer&) = delete;
    ScoreServer& operator=(const ScoreServer&) = delete;

    /// Binds the listening socket; returns the port. Throws std::runtime_error when it cannot.
    int Bind();
    /// Serves until Stop; returns once every request in flight has been answered and every
    /// accepted post committed.
    void Serve();
    /// Stops taking connections; safe from any thread.
    void Stop();
    /// Hands out this pool from now on.
    void SetPool(DailyPool pool);

private:
    using Handler = std::string (ScoreServer::*)(const game::protocol::WebForm&, int& status);

    void Route(const char* script, Handler handler);
    std::string ClientAddress(const httplib::Request& request) const;
    std::shared_ptr<const DailyPool> Pool() const;
    std::chrono::sys_days Today() const;

    std::string PostScore(const game::protocol::WebForm& form, int& status);
    std::string CountryList(const game::protocol::WebForm& form, int& status);
    std::string WorldList(const game::protocol::WebForm& form, int& status);
    std::string RaceList(const game::protocol::WebForm& form, int& status);
    std::string Mission(const game::protocol::WebForm& form, int& status);
    std::string Challenge(const game::protocol::WebForm& form, int& status);

    ScoreStore& store;
    ScoreServerOptions options;
    ListCache cache;
    ScoreWriter writer;
    RateLimiter limiter;
    mutable std::mutex poolMutex;
    std::shared_ptr<const DailyPool> pool;
    std::unique_ptr<httplib::Server> http;
};

}  // namespace server::scores
