/*
 * Turns a location string into an open store that the caller owns.
 */
#include "server/scores/ScoreStore.h"

#include "server/scores/PostgresScoreStore.h"
#include "server/scores/SqliteScoreStore.h"

namespace server::scores {

std::unique_ptr<ScoreStore> ScoreStore::Open(const std::string& where) {
    if (where.starts_with("postgresql://") || where.starts_with("postgres://"))
        return std::make_unique<PostgresScoreStore>(where);
    return std::make_unique<SqliteScoreStore>(where);
}

}  // namespace server::scores
