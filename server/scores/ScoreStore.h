#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/online/protocol/PlayerListBody.h"
#include "game/online/protocol/PlayerRecord.h"
#include "server/scores/PlayerChange.h"

namespace server::scores {

/// Where the players live. Every operation may be called from any thread.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    /// Applies the posts in one transaction: per device (`idUser` holds its SHA-256, never the
    /// device id) the best score is kept, the race tally added, name, picture and country replaced.
    /// Throws std::runtime_error when the transaction fails; then nothing of it is kept.
    /// Returns, post by post, where its player stood before and after.
    virtual std::vector<PlayerChange> Apply(const std::vector<game::protocol::PlayerRecord>& posts) = 0;
    /// Best scores first; `country` "Null" for the whole world.
    virtual std::vector<game::protocol::PlayerRow> BestScores(std::string_view country, int limit) = 0;
    /// Players who have raced, most wins first; the row's score is the number of wins.
    virtual std::vector<game::protocol::PlayerRow> MostWins(int limit) = 0;
    /// Upkeep that may wait on the disk, run by the writer once a group's posts are answered.
    virtual void Tidy() {}
    /// True when other processes may write to the same store, so cached lists must age out.
    virtual bool Shared() const = 0;

    /// "postgresql://…" or "postgres://…" opens PostgreSQL; anything else is an SQLite file path.
    static std::unique_ptr<ScoreStore> Open(const std::string& where);
};

}  // namespace server::scores
