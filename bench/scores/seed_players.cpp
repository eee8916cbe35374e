// Seeds a score store with players "player-0" … "player-N-1" spread over twenty countries, the
// devices load.lua posts as.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "server/scores/DeviceHash.h"
#include "server/scores/ScoreStore.h"

// Records are built in index order and handed over in groups, so memory is bounded by one group
// and not by the number of players. An exception from opening or applying ends the program with
// exit code 1.
int main(int argc, char** argv) {
    CLI::App cli{"seeds players into a score store"};
    std::string db;
    int players = 100000;
    cli.add_option("--db", db, "SQLite file or postgresql://…")->required();
    cli.add_option("--players", players, "how many")->check(CLI::Range(1, 10000000));
    CLI11_PARSE(cli, argc, argv);

    static const char* kCountries[] = {"FR", "DE", "US", "GB", "JP", "VN", "BR", "IN", "ES", "IT",
                                       "RU", "CN", "KR", "MX", "CA", "AU", "NL", "SE", "PL", "TR"};
    try {
        auto store = server::scores::ScoreStore::Open(db);
        std::vector<game::protocol::PlayerRecord> group;
        for (int i = 0; i < players; ++i) {
            game::protocol::PlayerRecord post;
            post.idUser = server::scores::DeviceHash::Of("player-" + std::to_string(i));
            post.name = "Player" + std::to_string(i);
            // Widened before multiplying, since 7919 times the largest index allowed, 9,999,999,
            // overflows 32 bits. 7919 shares no factor with 100000, so scores repeat only after
            // 100,000 players; player 13 gets 102947 % 100000 = 2947.
            post.score = (static_cast<std::int64_t>(i) * 7919) % 100000;
            post.country = kCountries[i % 20];
            post.win = i % 7;
            post.lose = i % 3;
            group.push_back(std::move(post));
            // The second test sends the last, partly filled group: 12,000 players go as 5000, 5000
            // and 2000.
            if (group.size() == 5000 || i + 1 == players) {
                store->Apply(group);
                group.clear();
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_scores_seed: %s\n", error.what());
        return 1;
    }
    std::printf("seeded %d players\n", players);
    return 0;
}
