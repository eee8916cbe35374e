#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/scores/ScoreStore.h"

namespace server::scores {

/// Players in PostgreSQL, shared by any number of server processes. The schema is made under
/// an advisory lock so processes starting together do not race.
class PostgresScoreStore : public ScoreStore {
public:
    /// Connects to `uri` (postgresql://…); throws std::runtime_error when it cannot.
    explicit PostgresScoreStore(std::string uri);
    ~PostgresScoreStore() override;

    std::vector<PlayerChange> Apply(const std::vector<game::protocol::PlayerRecord>& posts) override;
    std::vector<game::protocol::PlayerRow> BestScores(std::string_view country, int limit) override;
    std::vector<game::protocol::PlayerRow> MostWins(int limit) override;
    bool Shared() const override { return true; }

private:
    class Connections;
    std::unique_ptr<Connections> connections;
};

}  // namespace server::scores
