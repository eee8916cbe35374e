/*
 * Keeps players in PostgreSQL through prepared statements. Apply, BestScores and MostWins each
 * borrow a connection from the pool, run one transaction on it and give it back, so calls on
 * several threads never share a connection. Apply writes a whole batch of posts or none of it, and
 * returns the standing before and after each post, in the order of the posts.
 */
#include "server/scores/PostgresScoreStore.h"

#include <pqxx/pqxx>

#include <functional>
#include <mutex>
#include <stdexcept>

#include "game/online/protocol/ScoreProtocol.h"
#include "server/scores/ScoreQueries.h"

namespace server::scores {

namespace {

using game::protocol::PlayerRecord;
using game::protocol::PlayerRow;

// Any fixed number: every process of this server takes the same lock to make the schema.
constexpr long long kSchemaLock = 0x56524e5453434f52;

// The rank is the row's place in the result, from 1, so the query must already sort. The third
// column is the score or the wins, depending on the query.
std::vector<PlayerRow> Rows(const pqxx::result& result) {
    std::vector<PlayerRow> rows;
    for (const auto& row : result)
        rows.push_back({row[0].c_str(), row[1].c_str(), row[2].as<long long>(), static_cast<int>(rows.size()) + 1});
    return rows;
}

// The columns country, score, win, lose, fail of a row.
Standing StandingIn(const pqxx::row& row) {
    return Standing::Of(row[0].c_str(), row[1].as<long long>(), row[2].as<long long>(), row[3].as<long long>(),
                        row[4].as<long long>());
}

}  // namespace

/// Open connections with the statements prepared, lent out one per operation.
class PostgresScoreStore::Connections {
public:
    explicit Connections(std::string uri) : uri(std::move(uri)) {}

    /// Runs `use` on an idle connection (or a new one); a connection that broke is dropped.
    template <typename Use>
    auto With(Use use) {
        std::unique_ptr<pqxx::connection> connection = Acquire();
        // Gives the connection back even when `use` throws. Being declared after `connection`, it
        // is destroyed first, while the pointer is still valid; a closed connection stays in the
        // pointer and is deleted with it.
        struct Return {
            Connections& pool;
            std::unique_ptr<pqxx::connection>& held;
            ~Return() {
                if (held && held->is_open())
                    pool.Release(std::move(held));
            }
        } back{*this, connection};
        return use(*connection);
    }

private:
    std::unique_ptr<pqxx::connection> Acquire() {
        {
            // The lock covers only the idle list: connecting below can be slow and must not hold
            // up other threads.
            std::lock_guard lock(mutex);
            if (!idle.empty()) {
                auto connection = std::move(idle.back());
                idle.pop_back();
                return connection;
            }
        }
        auto connection = std::make_unique<pqxx::connection>(uri);
        // Prepared statements belong to one connection, so each new one needs its own set under
        // the names used below.
        connection->prepare("upsert", ScoreQueries::postgresUpsert);
        connection->prepare("standingOf", ScoreQueries::standingOf);
        connection->prepare("bestWorld", ScoreQueries::bestWorld);
        connection->prepare("bestCountry", ScoreQueries::bestCountry);
        connection->prepare("mostWins", ScoreQueries::mostWins);
        return connection;
    }

    void Release(std::unique_ptr<pqxx::connection> connection) {
        std::lock_guard lock(mutex);
        idle.push_back(std::move(connection));
    }

    std::string uri;
    std::mutex mutex;
    // Holds only connections not in use; a lent one is owned by the running With.
    std::vector<std::unique_ptr<pqxx::connection>> idle;
};

PostgresScoreStore::PostgresScoreStore(std::string uri) : connections(std::make_unique<Connections>(std::move(uri))) {
    try {
        connections->With([](pqxx::connection& connection) {
            pqxx::work work(connection);
            // The lock lasts until the transaction ends. IF NOT EXISTS alone does not keep two
            // processes creating the same table at once from colliding.
            work.exec_params("SELECT pg_advisory_xact_lock($1)", kSchemaLock);
            work.exec(ScoreQueries::postgresSchema);
            work.commit();
        });
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("cannot open the PostgreSQL score store: ") + error.what());
    }
}

// Defaulted here because deleting the unique_ptr's Connections needs the complete type, which the
// header only declares.
PostgresScoreStore::~PostgresScoreStore() = default;

std::vector<PlayerChange> PostgresScoreStore::Apply(const std::vector<PlayerRecord>& posts) {
    std::vector<PlayerChange> changes;
    try {
        connections->With([&](pqxx::connection& connection) {
            changes.clear();
            pqxx::work work(connection);
            for (const PlayerRecord& post : posts) {
                // The old standing must be read before the upsert changes it. A new player has no
                // row, so `before` stays empty. For a second post of one player in the batch it is
                // the first post's result, as a transaction sees its own writes.
                PlayerChange& change = changes.emplace_back();
                for (const auto& row : work.exec_prepared("standingOf", post.idUser))
                    change.before = StandingIn(row);
                // The upsert keeps the higher score and adds the counts: 500 points and 3 wins,
                // posted 400 and 1, become 500 and 4.
                change.after = StandingIn(work.exec_prepared1("upsert", post.idUser, post.name, post.avatar,
                                                              static_cast<long long>(post.score), post.country,
                                                              post.win, post.lose, post.fail));
            }
            // If anything throws before this, `work` is destroyed uncommitted and the whole batch
            // rolls back.
            work.commit();
        });
    } catch (const std::exception& error) {
        throw std::runtime_error(error.what());
    }
    return changes;
}

std::vector<PlayerRow> PostgresScoreStore::BestScores(std::string_view country, int limit) {
    return connections->With([&](pqxx::connection& connection) {
        pqxx::read_transaction read(connection);
        if (country == game::protocol::ScoreProtocol::none)
            return Rows(read.exec_prepared("bestWorld", limit));
        return Rows(read.exec_prepared("bestCountry", std::string(country), limit));
    });
}

std::vector<PlayerRow> PostgresScoreStore::MostWins(int limit) {
    return connections->With([&](pqxx::connection& connection) {
        pqxx::read_transaction read(connection);
        return Rows(read.exec_prepared("mostWins", limit));
    });
}

}  // namespace server::scores
