// Form bodies the score server receives, sent over loopback HTTP to a real server on a SQLite
// store. The first byte picks the script; every list answer must read back row for row, and
// the day's mission and challenge must be strings the game accepts.
#include <httplib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "FuzzInput.h"
#include "game/online/protocol/ChallengeString.h"
#include "game/online/protocol/MissionString.h"
#include "game/online/protocol/PlayerListBody.h"
#include "game/online/protocol/ScoreProtocol.h"
#include "server/scores/DailyPool.h"
#include "server/scores/ScoreServer.h"
#include "server/scores/SqliteScoreStore.h"

using game::protocol::ScoreProtocol;

namespace {

constexpr const char* kPool =
    R"({"missions":[{"id":"M01","item":0,"count":10,"reward":0,"amount":300}],)"
    R"("challenges":[{"id":"C01","word":"RUN","reward":0,"low":100,"high":200}]})";

struct Running {
    std::unique_ptr<server::scores::SqliteScoreStore> store;
    std::unique_ptr<server::scores::ScoreServer> server;
    std::thread serving;
    std::unique_ptr<httplib::Client> client;
};

// Kept for the whole process (never destroyed, so no request is in flight while it goes).
Running& Server() {
    static Running* running = [] {
        auto* started = new Running;
        Running& r = *started;
        const auto file = fuzz::ScratchDir("scores") / "scores.db";
        r.store = std::make_unique<server::scores::SqliteScoreStore>(file.string());
        server::scores::ScoreServerOptions options;
        options.port = 0;
        options.threads = 2;
        options.log = std::fopen("/dev/null", "w");
        r.server = std::make_unique<server::scores::ScoreServer>(
            *r.store, server::scores::DailyPool::Parse(kPool), options);
        const int port = r.server->Bind();
        r.serving = std::thread([server = r.server.get()] { server->Serve(); });
        r.serving.detach();
        r.client = std::make_unique<httplib::Client>("127.0.0.1", port);
        r.client->set_keep_alive(true);
        r.client->set_tcp_nodelay(true);  // without it each post waits for a delayed ACK
        return started;
    }();
    return *running;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static constexpr std::array<std::string_view, 6> kScripts = {
        ScoreProtocol::scriptPost,     ScoreProtocol::scriptCountry,  ScoreProtocol::scriptWorld,
        ScoreProtocol::scriptMultiplayer, ScoreProtocol::scriptMissions, ScoreProtocol::scriptChallenge};
    const std::string_view script = kScripts[data[0] % kScripts.size()];
    const std::string body(fuzz::Text(data + 1, size - 1));

    auto answer = Server().client->Post("/" + std::string(script), body,
                                        "application/x-www-form-urlencoded");
    FUZZ_CHECK(answer);
    FUZZ_CHECK(answer->status == 200 || answer->status == 400 || answer->status == 413);
    if (answer->status != 200)
        return 0;
    const std::string& text = answer->body;
    if (script == ScoreProtocol::scriptPost) {
        FUZZ_CHECK(text == ScoreProtocol::answerDone);
    } else if (script == ScoreProtocol::scriptMissions) {
        FUZZ_CHECK(game::protocol::MissionString::Parse(text));
    } else if (script == ScoreProtocol::scriptChallenge) {
        FUZZ_CHECK(game::protocol::ChallengeString::Parse(text));
    } else if (text != ScoreProtocol::answerEmpty) {
        const auto rows = game::protocol::PlayerListBody::Read(text);
        FUZZ_CHECK(rows.size() == fuzz::Parts(text, '\n').size());
        FUZZ_CHECK(rows.size() <= std::size_t(ScoreProtocol::listLimitMax));
    }
    return 0;
}
