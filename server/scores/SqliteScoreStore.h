#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "server/scores/ScoreStore.h"

#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace server::scores {

/// Players in one SQLite file in WAL mode: one connection writes, a pool of others read.
class SqliteScoreStore : public ScoreStore {
public:
    /// Opens or creates the file; throws std::runtime_error naming it when that fails.
    explicit SqliteScoreStore(std::string path);
    ~SqliteScoreStore() override;

    std::vector<PlayerChange> Apply(const std::vector<game::protocol::PlayerRecord>& posts) override;
    std::vector<game::protocol::PlayerRow> BestScores(std::string_view country, int limit) override;
    std::vector<game::protocol::PlayerRow> MostWins(int limit) override;
    /// Starts the log over when it has grown long and the background checkpoints are close behind.
    void Tidy() override;
    bool Shared() const override { return false; }

private:
    /// One open connection and the statements prepared on it, keyed by their fixed SQL.
    struct Connection {
        explicit Connection(sqlite3* db) : db(db) {}
        ~Connection();
        sqlite3_stmt* Prepared(const char* sql);
        sqlite3* db;
        std::unordered_map<const char*, sqlite3_stmt*> statements;
    };

    sqlite3* OpenConnection() const;
    Connection* AcquireReader();
    void ReleaseReader(Connection* db);
    void RunCheckpoints();
    /// True when it left at most `tailFrames` uncopied.
    static bool Checkpoint(sqlite3* db, int tailFrames);
    std::vector<game::protocol::PlayerRow> Query(const char* sql, std::string_view country, int limit);
    static std::vector<game::protocol::PlayerRow> Rows(Connection& db, const char* sql, std::string_view country,
                                                       int limit);

    /// Log size from which the writer finishes a checkpoint itself, once the background
    /// checkpoints have left at most kTailBytes for it; both counted in frames of the page size.
    /// Each start-over holds the posts behind two waits on the disk, so it comes seldom.
    static constexpr int kRestartBytes = 128 << 20;
    static constexpr int kTailBytes = 2 << 20;

    int restartFrames = 0;
    int tailFrames = 0;

    std::string path;
    std::atomic<int> logFrames{0};
    std::atomic<bool> caughtUp{false};
    std::mutex writeMutex;
    std::unique_ptr<Connection> writer;
    std::mutex readersMutex;
    std::vector<std::unique_ptr<Connection>> readers;
    std::vector<Connection*> idleReaders;
    std::mutex checkpointMutex;
    std::condition_variable checkpointWake;
    bool stopping = false;
    std::thread checkpointer;
};

}  // namespace server::scores
