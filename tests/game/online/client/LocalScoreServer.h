/*
 * Runs a score server inside the test process. The constructor opens the store, binds the port and
 * starts the serving thread, so Base() is usable once the object exists. The destructor ends the
 * serving and joins the thread before anything it uses goes away.
 */
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "server/scores/DailyPool.h"
#include "server/scores/ScoreServer.h"
#include "server/scores/SqliteScoreStore.h"
#include "support/TempDir.h"

/// Our own score server on a free loopback port, with a fresh SQLite store and the shipped pool,
/// serving from its own thread while it lives.
class LocalScoreServer {
public:
    LocalScoreServer()
        : store(std::make_unique<server::scores::SqliteScoreStore>((dir / "scores.db").string())) {
        server::scores::ScoreServerOptions options;
        // Port 0 lets the system choose; Bind returns the number it got.
        options.port = 0;
        options.threads = 4;
        options.log = std::fopen("/dev/null", "w");
        logFile = options.log;
        const char* source = std::getenv("VARNOLT_SOURCE_DIR");
        const std::string pool = std::string(source ? source : ".") + "/assets/pool.json";
        http = std::make_unique<server::scores::ScoreServer>(
            *store, server::scores::DailyPool::Load(pool), options);
        port = http->Bind();
        thread = std::thread([this] { http->Serve(); });
    }
    ~LocalScoreServer() {
        http->Stop();
        thread.join();
        http.reset();
        if (logFile)
            std::fclose(logFile);
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    // Declared before the store, the folder is made first and outlives the open database.
    TempDir dir;
    std::unique_ptr<server::scores::SqliteScoreStore> store;
    std::unique_ptr<server::scores::ScoreServer> http;
    std::FILE* logFile = nullptr;
    int port = 0;
    std::thread thread;
};
