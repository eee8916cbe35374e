#pragma once

#include <array>
#include <string>

namespace server::scores {

/// The fixed SQL of the score store. Only values are bound into it; no request text is ever
/// pasted in. Ties rank the player who arrived first higher.
struct ScoreQueries {
    static constexpr const char* sqliteSchema = R"(
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY,
  device_hash TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL, avatar TEXT NOT NULL, score INTEGER NOT NULL, country TEXT NOT NULL,
  win INTEGER NOT NULL, lose INTEGER NOT NULL, fail INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS players_best ON players (score DESC, id);
CREATE INDEX IF NOT EXISTS players_country_best ON players (country, score DESC, id);
CREATE INDEX IF NOT EXISTS players_wins ON players (win DESC, score DESC, id);
)";

    static constexpr const char* postgresSchema = R"(
CREATE TABLE IF NOT EXISTS players (
  id BIGSERIAL PRIMARY KEY,
  device_hash TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL, avatar TEXT NOT NULL, score BIGINT NOT NULL, country TEXT NOT NULL,
  win BIGINT NOT NULL, lose BIGINT NOT NULL, fail BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS players_best ON players (score DESC, id);
CREATE INDEX IF NOT EXISTS players_country_best ON players (country, score DESC, id);
CREATE INDEX IF NOT EXISTS players_wins ON players (win DESC, score DESC, id);
)";

    static constexpr const char* sqliteUpsert = R"(
INSERT INTO players (device_hash, name, avatar, score, country, win, lose, fail)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
ON CONFLICT (device_hash) DO UPDATE SET
  name = excluded.name, avatar = excluded.avatar, score = max(players.score, excluded.score),
  country = excluded.country, win = players.win + excluded.win, lose = players.lose + excluded.lose,
  fail = players.fail + excluded.fail
RETURNING country, score, win, lose, fail)";

    static constexpr const char* postgresUpsert = R"(
INSERT INTO players (device_hash, name, avatar, score, country, win, lose, fail)
VALUES ($1, $2, $3, $4, $5, $6, $7, $8)
ON CONFLICT (device_hash) DO UPDATE SET
  name = excluded.name, avatar = excluded.avatar, score = GREATEST(players.score, excluded.score),
  country = excluded.country, win = players.win + excluded.win, lose = players.lose + excluded.lose,
  fail = players.fail + excluded.fail
RETURNING country, score, win, lose, fail)";

    // `$n` markers are PostgreSQL's positions; SQLite binds them in order of appearance.
    static constexpr const char* standingOf =
        "SELECT country, score, win, lose, fail FROM players WHERE device_hash = $1";

    /// The upsert's change of a stored player, setting of the ranked columns (score, country,
    /// wins) only those named: SQLite rewrites the index entries of every column set, even to
    /// the value it had. Numbered like the upsert.
    static const char* SqliteUpdate(bool score, bool country, bool wins) {
        static const std::array<std::string, 8> texts = [] {
            std::array<std::string, 8> all;
            for (std::size_t i = 0; i < all.size(); ++i) {
                all[i] = "UPDATE players SET name = ?2, avatar = ?3, lose = lose + ?7, fail = fail + ?8";
                if (i & 1)
                    all[i] += ", score = max(score, ?4)";
                if (i & 2)
                    all[i] += ", country = ?5";
                if (i & 4)
                    all[i] += ", win = win + ?6";
                all[i] += " WHERE device_hash = ?1 RETURNING country, score, win, lose, fail";
            }
            return all;
        }();
        return texts[(score ? 1 : 0) | (country ? 2 : 0) | (wins ? 4 : 0)].c_str();
    }
    static constexpr const char* bestWorld =
        "SELECT name, avatar, score FROM players ORDER BY score DESC, id LIMIT $1";
    static constexpr const char* bestCountry =
        "SELECT name, avatar, score FROM players WHERE country = $1 ORDER BY score DESC, id LIMIT $2";
    static constexpr const char* mostWins =
        "SELECT name, avatar, win FROM players WHERE win > 0 OR lose > 0 OR fail > 0 "
        "ORDER BY win DESC, score DESC, id LIMIT $1";
};

}  // namespace server::scores
