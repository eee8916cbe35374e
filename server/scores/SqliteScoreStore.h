#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "server/scores/ScoreStore.h"

struct sqlite3;

namespace server::scores {

/// Players in one SQLite file in WAL mode: one connection writes, a pool of others read.
class SqliteScoreStore : public ScoreStore {
public:
    /// Opens or creates the file; throws std::runtime_error naming it when that fails.
    explicit SqliteScoreStore(std::string path);
    ~SqliteScoreStore() override;

    void Apply(const std::vector<game::protocol::PlayerRecord>& posts) override;
    std::vector<game::protocol::PlayerRow> BestScores(std::string_view country, int limit) override;
    std::vector<game::protocol::PlayerRow> MostWins(int limit) override;
    bool Shared() const override { return false; }

private:
    sqlite3* OpenConnection() const;
    sqlite3* AcquireReader();
    void ReleaseReader(sqlite3* db);
    void RunCheckpoints();
    std::vector<game::protocol::PlayerRow> Query(const char* sql, std::string_view country, int limit);

    std::string path;
    std::mutex writeMutex;
    sqlite3* writer = nullptr;
    std::mutex readersMutex;
    std::vector<sqlite3*> readers;
    std::mutex checkpointMutex;
    std::condition_variable checkpointWake;
    bool stopping = false;
    std::thread checkpointer;
};

}  // namespace server::scores
