#include "server/scores/SqliteScoreStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

#include "game/online/protocol/ScoreProtocol.h"
#include "server/scores/ScoreQueries.h"

namespace server::scores {

namespace {

// Set on a thread once it has committed through the writer's connection.
thread_local bool committingThread = false;

using game::protocol::PlayerRecord;
using game::protocol::PlayerRow;

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(db, "score store");
}

// A statement prepared once per connection, lent out bound and stepped, reset when given back.
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* statement) : db(db), statement(statement) {}
    ~Statement() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Text(int index, std::string_view text) {
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Int(int index, sqlite3_int64 value) { sqlite3_bind_int64(statement, index, value); }
    bool Step() {
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            Fail(db, "score store step");
        return rc == SQLITE_ROW;
    }
    void Reset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    std::string ColumnText(int column) const {
        const auto* text = sqlite3_column_text(statement, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_int64 ColumnInt(int column) const { return sqlite3_column_int64(statement, column); }

private:
    sqlite3* db;
    sqlite3_stmt* statement;
};

int PageSize(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int size = 4096;
    if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        size = std::max(512, sqlite3_column_int(statement, 0));
    sqlite3_finalize(statement);
    return size;
}

// The columns country, score, win, lose, fail of the row a statement stands on.
Standing StandingIn(const Statement& row) {
    return Standing::Of(row.ColumnText(0), row.ColumnInt(1), row.ColumnInt(2), row.ColumnInt(3), row.ColumnInt(4));
}

}  // namespace

SqliteScoreStore::SqliteScoreStore(std::string path) : path(std::move(path)) {
    // SQLite's allocation counters sit behind one process-wide lock that every reader thread
    // takes on each allocation; nothing here reads them. Only possible before SQLite starts up,
    // so a process that already uses SQLite keeps them.
    static std::once_flag quietAllocator;
    std::call_once(quietAllocator, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    writer = std::make_unique<Connection>(OpenConnection());
    // Small pages for a new file: a post changes a row or two of the table and its indexes, and
    // each page it changes goes to the log and back to the file whole; under steady posting
    // that writing, not the commits, is what keeps the disk busy. A file keeps the size it
    // was made with.
    Exec(writer->db, "PRAGMA page_size=1024");
    Exec(writer->db, "PRAGMA journal_mode=WAL");
    const int pageSize = PageSize(writer->db);
    restartFrames = kRestartBytes / pageSize;
    tailFrames = kTailBytes / pageSize;
    Exec(writer->db, ScoreQueries::sqliteSchema);
    // Checkpoints run beside the writer (below) rather than inside one of its commits.
    Exec(writer->db, "PRAGMA wal_autocheckpoint=0");
    // A log left beyond this size when it starts over is cut back to it. Above the size it
    // starts over at, so that cutting (more waiting on the disk) is rare too.
    Exec(writer->db, "PRAGMA journal_size_limit=268435456");
    sqlite3_wal_hook(
        writer->db,
        [](void* frames, sqlite3*, const char*, int logFrames) {
            static_cast<std::atomic<int>*>(frames)->store(logFrames);
            return SQLITE_OK;
        },
        &logFrames);
    checkpointer = std::thread([this] { RunCheckpoints(); });
}

SqliteScoreStore::~SqliteScoreStore() {
    {
        std::lock_guard lock(checkpointMutex);
        stopping = true;
    }
    checkpointWake.notify_one();
    if (checkpointer.joinable())
        checkpointer.join();
}

void SqliteScoreStore::RunCheckpoints() {
    sqlite3* db = OpenConnection();
    sqlite3_busy_timeout(db, 0);
    std::unique_lock lock(checkpointMutex);
    do {
        lock.unlock();
        caughtUp = Checkpoint(db, tailFrames);
        lock.lock();
    } while (!checkpointWake.wait_for(lock, std::chrono::milliseconds(10), [this] { return stopping; }));
    lock.unlock();
    Checkpoint(db, tailFrames);
    sqlite3_close(db);
}

bool SqliteScoreStore::Checkpoint(sqlite3* db, int tailFrames) {
    // PASSIVE copies what it can without blocking the writer or the readers, and reports how far
    // it got; the writer copies the last few frames itself (Tidy) so that the log starts over.
    int logFrames = 0;
    int copied = 0;
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied) != SQLITE_OK)
        return false;
    return logFrames - copied <= tailFrames;
}

sqlite3* SqliteScoreStore::OpenConnection() const {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open score store " + path + ": " + message);
    }
    sqlite3_busy_timeout(db, 5000);
    // In WAL mode NORMAL keeps every commit through a crash of the server; only a power cut may
    // lose the last groups (never corrupting the file). FULL would wait for the disk per group.
    Exec(db, "PRAGMA synchronous=NORMAL");
    // The whole table and its indexes stay in memory: the writer touches random pages of all.
    Exec(db, "PRAGMA cache_size=-65536");
    // Every commit empties the readers' page caches; mapped pages are read again without a copy.
    Exec(db, "PRAGMA mmap_size=268435456");
    return db;
}

SqliteScoreStore::Connection::~Connection() {
    for (const auto& [sql, statement] : statements)
        sqlite3_finalize(statement);
    sqlite3_close(db);
}

sqlite3_stmt* SqliteScoreStore::Connection::Prepared(const char* sql) {
    sqlite3_stmt*& statement = statements[sql];
    if (!statement && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail(db, "score store query");
    return statement;
}

SqliteScoreStore::Connection* SqliteScoreStore::AcquireReader() {
    std::lock_guard lock(readersMutex);
    if (!idleReaders.empty()) {
        Connection* db = idleReaders.back();
        idleReaders.pop_back();
        return db;
    }
    readers.push_back(std::make_unique<Connection>(OpenConnection()));
    return readers.back().get();
}

void SqliteScoreStore::ReleaseReader(Connection* db) {
    std::lock_guard lock(readersMutex);
    idleReaders.push_back(db);
}

std::vector<PlayerChange> SqliteScoreStore::Apply(const std::vector<PlayerRecord>& posts) {
    std::vector<PlayerChange> changes;
    changes.reserve(posts.size());
    std::lock_guard lock(writeMutex);
    committingThread = true;
    Exec(writer->db, "BEGIN IMMEDIATE");
    try {
        Statement before(writer->db, writer->Prepared(ScoreQueries::standingOf));
        for (const PlayerRecord& post : posts) {
            PlayerChange& change = changes.emplace_back();
            before.Text(1, post.idUser);
            if (before.Step())
                change.before = StandingIn(before);
            before.Reset();
            // Most posts bring no new best and no win: they then leave every index as it is.
            const std::optional<Standing>& was = change.before;
            const char* sql = was ? ScoreQueries::SqliteUpdate(post.score > was->score, post.country != was->country,
                                                               post.win != 0)
                                  : ScoreQueries::sqliteUpsert;
            Statement write(writer->db, writer->Prepared(sql));
            write.Text(1, post.idUser);
            write.Text(2, post.name);
            write.Text(3, post.avatar);
            write.Int(4, post.score);
            write.Text(5, post.country);
            write.Int(6, post.win);
            write.Int(7, post.lose);
            write.Int(8, post.fail);
            if (!write.Step())
                Fail(writer->db, "score store write");
            change.after = StandingIn(write);
        }
        Exec(writer->db, "COMMIT");
    } catch (...) {
        sqlite3_exec(writer->db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return changes;
}

void SqliteScoreStore::Tidy() {
    // The log only starts over once every frame is copied, which the background checkpoints
    // never see while commits keep coming. Here no commit can come: once they are close behind,
    // copy the few frames they have not, and the next commit starts the log from the beginning.
    // That waits on the disk twice, so it runs after the posts are answered, and seldom.
    if (logFrames.load() < restartFrames || !caughtUp.exchange(false))
        return;
    std::lock_guard lock(writeMutex);
    sqlite3_wal_checkpoint_v2(writer->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::vector<PlayerRow> SqliteScoreStore::Query(const char* sql, std::string_view country, int limit) {
    // Every commit empties the page caches of the other connections, not the writer's own: the
    // thread that commits (and builds the lists again right after) reads through it.
    if (committingThread) {
        std::lock_guard lock(writeMutex);
        return Rows(*writer, sql, country, limit);
    }
    Connection* db = AcquireReader();
    try {
        std::vector<PlayerRow> rows = Rows(*db, sql, country, limit);
        ReleaseReader(db);
        return rows;
    } catch (...) {
        ReleaseReader(db);
        throw;
    }
}

std::vector<PlayerRow> SqliteScoreStore::Rows(Connection& db, const char* sql, std::string_view country, int limit) {
    std::vector<PlayerRow> rows;
    Statement query(db.db, db.Prepared(sql));
    int index = 1;
    if (!country.empty())
        query.Text(index++, country);
    query.Int(index, limit);
    while (query.Step())
        rows.push_back({query.ColumnText(0), query.ColumnText(1), query.ColumnInt(2), static_cast<int>(rows.size()) + 1});
    return rows;
}

std::vector<PlayerRow> SqliteScoreStore::BestScores(std::string_view country, int limit) {
    if (country == game::protocol::ScoreProtocol::none)
        return Query(ScoreQueries::bestWorld, {}, limit);
    return Query(ScoreQueries::bestCountry, country, limit);
}

std::vector<PlayerRow> SqliteScoreStore::MostWins(int limit) {
    return Query(ScoreQueries::mostWins, {}, limit);
}

}  // namespace server::scores
