#include "engine/platform/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

Prefs* mainPrefs = nullptr;

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    explicit operator bool() const { return stmt != nullptr; }
};

// Another copy of the game may hold the store for a moment while it commits.
constexpr int kBusyMilliseconds = 2000;

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = sqlite3_column_text(s, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

int ErrorCode(sqlite3* db) {
    const int rc = db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN;
    return rc == SQLITE_OK ? SQLITE_ERROR : rc;
}

bool IsCorruption(int rc) {
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

// A file: URI for the store, so the read-only opens can carry their parameters.
std::string FileUri(const std::filesystem::path& file, const char* parameters) {
    std::error_code ec;
    const std::string path = std::filesystem::absolute(file, ec).string();
    std::string uri = "file://";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri + parameters;
}

}  // namespace

Prefs* Prefs::Main() {
    return mainPrefs;
}
void Prefs::SetMain(Prefs* prefs) {
    mainPrefs = prefs;
}

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    int rc = Open();
    if (rc == SQLITE_OK)
        return;
    if (IsCorruption(rc)) {
        if (!MoveAside()) {
            RunWithoutSaving(rc);
            return;
        }
        rc = Open();
        if (rc == SQLITE_OK)
            return;
    }
    RunWithoutSaving(rc);
}

Prefs::~Prefs() {
    Close();
    if (lockFd_ >= 0)
        ::close(lockFd_);
    if (mainPrefs == this)
        mainPrefs = nullptr;
}

void Prefs::Close() {
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

bool Prefs::Exec(const char* sql) {
    return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Two copies of the game on one folder would each write back the values they hold in memory,
// so the later one's writes undo the earlier one's progress: the second copy only reads.
// A record lock, so that stores of one process (tests, tools) never shut each other out.
int Prefs::LockAgainstOtherCopies() {
    if (lockFd_ >= 0 || file_.empty() || file_ == ":memory:")
        return SQLITE_OK;  // a store with no file of its own has no other copy to fear
    std::filesystem::path lock = file_;
    lock += ".lock";
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return SQLITE_OK;  // a folder we cannot write to: the store's own open says so
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_SETLK, &whole) == 0) {
        lockFd_ = fd;
        return SQLITE_OK;
    }
    const bool held = errno == EACCES || errno == EAGAIN;
    ::close(fd);
    return held ? SQLITE_BUSY : SQLITE_OK;
}

int Prefs::Open() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (const int held = LockAgainstOtherCopies(); held != SQLITE_OK)
        return held;
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    // A store that fails below is closed without a checkpoint, so its WAL stays as it was.
    if (rc == SQLITE_OK)
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A write-protected file opens for reading only without an error.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1)
        rc = SQLITE_READONLY;
    if (rc == SQLITE_OK)
        rc = Configure();
    if (rc == SQLITE_OK)
        rc = QuickCheck();
    if (rc == SQLITE_OK &&
        !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)")) {
        rc = ErrorCode(db_);
    }
    if (rc == SQLITE_OK)
        rc = Load();
    if (rc == SQLITE_OK)
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    else
        Close();
    return rc;
}

int Prefs::Configure() {
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    Statement mode(db_, "PRAGMA journal_mode=WAL");
    if (!mode)
        return ErrorCode(db_);
    if (const int rc = sqlite3_step(mode.stmt); rc != SQLITE_ROW)
        return rc;
    // SQLite answers with the mode it really uses; some file systems cannot share the WAL index.
    const std::string answer = ColumnText(mode.stmt, 0);
    if (answer != "wal") {
        Log::Warn("preferences: ", file_.string(), " runs with the '", answer,
                  "' journal, not WAL; writes still wait for the disk");
    }
    return Exec("PRAGMA synchronous=FULL") ? SQLITE_OK : ErrorCode(db_);
}

int Prefs::QuickCheck() {
    Statement check(db_, "PRAGMA quick_check");
    if (!check)
        return ErrorCode(db_);
    if (const int rc = sqlite3_step(check.stmt); rc != SQLITE_ROW)
        return rc;
    return ColumnText(check.stmt, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

bool Prefs::MoveAside() {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    // The journal files keep their names next to the moved file, so the three open together
    // later, and the main file goes last so a fresh store never meets an old WAL.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::filesystem::path from = file_;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        if (!std::filesystem::exists(from, ec))
            continue;
        std::filesystem::rename(from, to, ec);
        if (ec) {
            Log::Error("preferences: ", file_.string(), " is damaged but ", from.string(),
                       " cannot be moved aside: ", ec.message());
            return false;
        }
    }
    movedAside_ = aside;
    Log::Warn("preferences: ", file_.string(), " is damaged; it was moved to ", aside.string(),
              " with its journal files, and a fresh store is started");
    return true;
}

bool Prefs::ReadWhatCanBeRead() {
    // Read-only sees the WAL; immutable reads the main file alone where even that cannot lock
    // or make its index file (a read-only folder). Neither ever writes.
    for (const char* how : {"?mode=ro", "?immutable=1"}) {
        const std::string uri = FileUri(file_, how);
        int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                 nullptr);
        if (rc == SQLITE_OK)
            rc = Load();
        Close();
        if (rc == SQLITE_OK)
            return true;
    }
    committed_.clear();
    return false;
}

void Prefs::RunWithoutSaving(int why) {
    const int primary = why & 0xff;
    const bool inUse = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    const bool read = ReadWhatCanBeRead();
    saveProblem_ = inUse ? "Progress cannot be saved: another program is using the save file."
                         : "Progress cannot be saved: the save data cannot be written.";
    writeFailureLogged_ = true;  // said once here; the flushes that fail stay quiet
    std::error_code ec;
    const char* kept = !std::filesystem::exists(file_, ec) ? "there is no store to read"
                       : read ? "its files are left as they are and the values they hold are used"
                              : "its files are left as they are and nothing could be read from them";
    Log::Error("preferences: cannot open ", file_.string(), " for writing (", sqlite3_errstr(why),
               "); ", kept, "; this session's progress will not be saved");
}

int Prefs::Load() {
    Statement select(db_, "SELECT key, value FROM prefs");
    if (!select)
        return ErrorCode(db_);
    committed_.clear();
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        Value v;
        if (sqlite3_column_type(select.stmt, 1) == SQLITE_INTEGER) {
            v.isInt = true;
            v.intValue = sqlite3_column_int(select.stmt, 1);
        } else {
            v.text = ColumnText(select.stmt, 1);
        }
        committed_[key ? key : ""] = std::move(v);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    if (auto p = pending_.find(key); p != pending_.end()) {
        return p->second && !p->second->isInt ? p->second->text : std::string(fallback);
    }
    if (pendingDeleteAll_)
        return std::string(fallback);
    auto c = committed_.find(key);
    return c != committed_.end() && !c->second.isInt ? c->second.text : std::string(fallback);
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    if (auto p = pending_.find(key); p != pending_.end()) {
        return p->second && p->second->isInt ? p->second->intValue : fallback;
    }
    if (pendingDeleteAll_)
        return fallback;
    auto c = committed_.find(key);
    return c != committed_.end() && c->second.isInt ? c->second.intValue : fallback;
}

bool Prefs::HasKey(std::string_view key) const {
    if (auto p = pending_.find(key); p != pending_.end())
        return p->second.has_value();
    return !pendingDeleteAll_ && committed_.count(key) > 0;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    pending_[std::string(key)] = Value{false, 0, std::string(value)};
}

void Prefs::SetInt(std::string_view key, int value) {
    pending_[std::string(key)] = Value{true, value, {}};
}

void Prefs::DeleteKey(std::string_view key) {
    pending_[std::string(key)] = std::nullopt;
}

void Prefs::DeleteAll() {
    pending_.clear();
    pendingDeleteAll_ = true;
}

bool Prefs::Commit() {
    if (!Exec("BEGIN IMMEDIATE"))
        return false;
    bool ok = !pendingDeleteAll_ || Exec("DELETE FROM prefs");
    Statement upsert(db_,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    Statement erase(db_, "DELETE FROM prefs WHERE key = ?1");
    ok = ok && upsert && erase;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* s = value ? upsert.stmt : erase.stmt;
        sqlite3_reset(s);
        BindText(s, 1, key);
        if (value && value->isInt)
            sqlite3_bind_int(s, 2, value->intValue);
        if (value && !value->isInt)
            BindText(s, 2, value->text);
        ok = sqlite3_step(s) == SQLITE_DONE;
    }
    if (ok && Exec("COMMIT"))
        return true;
    Exec("ROLLBACK");
    return false;
}

bool Prefs::Flush() {
    if (pending_.empty() && !pendingDeleteAll_)
        return true;
    if (!db_ || !Commit()) {
        // Pending values stay in memory and go out with the next flush that succeeds.
        if (!writeFailureLogged_) {
            Log::Error("preferences: cannot write ", file_.string(),
                       db_ ? std::string(": ") + sqlite3_errmsg(db_) : std::string(""),
                       "; the last saved values are kept on disk");
            writeFailureLogged_ = true;
        }
        return false;
    }
    if (pendingDeleteAll_)
        committed_.clear();
    for (auto& [key, value] : pending_) {
        if (value) {
            committed_[key] = std::move(*value);
        } else {
            committed_.erase(key);
        }
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    writeFailureLogged_ = false;
    return true;
}

}  // namespace engine
