#include "engine/platform/Prefs.h"

#include <sqlite3.h>

#include <chrono>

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

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

Prefs* Prefs::Main() {
    return mainPrefs;
}
void Prefs::SetMain(Prefs* prefs) {
    mainPrefs = prefs;
}

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    if (Open())
        return;
    MoveAside("it could not be read");
    if (!Open()) {
        Log::Error("preferences: cannot open ", file_.string(),
                   "; this session keeps its settings in memory only");
    }
}

Prefs::~Prefs() {
    if (db_)
        sqlite3_close(db_);
    if (mainPrefs == this)
        mainPrefs = nullptr;
}

bool Prefs::Exec(const char* sql) {
    return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Prefs::Open() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    bool ok = Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL");
    if (ok) {
        Statement check(db_, "PRAGMA quick_check");
        ok = check && sqlite3_step(check.stmt) == SQLITE_ROW &&
             std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0))) ==
                 "ok";
    }
    ok = ok && Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)");
    ok = ok && Load();
    if (!ok) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    return ok;
}

void Prefs::MoveAside(const char* why) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file_;
        side += suffix;
        std::filesystem::remove(side, ec);
    }
    movedAside_ = aside;
    Log::Warn("preferences: ", file_.string(), " was moved to ", aside.string(), " because ", why,
              "; starting with a fresh store");
}

bool Prefs::Load() {
    Statement select(db_, "SELECT key, value FROM prefs");
    if (!select)
        return false;
    committed_.clear();
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        Value v;
        if (sqlite3_column_type(select.stmt, 1) == SQLITE_INTEGER) {
            v.isInt = true;
            v.intValue = sqlite3_column_int(select.stmt, 1);
        } else {
            const auto* text = sqlite3_column_text(select.stmt, 1);
            v.text = text ? reinterpret_cast<const char*>(text) : "";
        }
        committed_[key ? key : ""] = std::move(v);
    }
    return rc == SQLITE_DONE;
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
