// The list bodies of the score server (world, country and race lists) as the game reads them.
#include <cstring>

#include "FuzzInput.h"
#include "game/online/ScoreClient.h"
#include "game/online/protocol/PlayerListBody.h"

using game::protocol::PlayerListBody;
using game::protocol::PlayerRow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::Text(data, size);
    const std::vector<PlayerRow> rows = PlayerListBody::Read(body);
    int lastRank = 0;
    for (const PlayerRow& row : rows) {
        FUZZ_CHECK(row.rank > lastRank);
        lastRank = row.rank;
    }

    // What the server writes, the game reads back row for row.
    const std::vector<PlayerRow> again = PlayerListBody::Read(PlayerListBody::Write(rows));
    FUZZ_CHECK(again.size() == rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        FUZZ_CHECK(again[i].name == rows[i].name && again[i].avatar == rows[i].avatar &&
                   again[i].score == rows[i].score);
    }

    float best = 0;
    if (size >= sizeof best)
        std::memcpy(&best, data, sizeof best);
    for (const PlayerRow& rival : game::ScoreClient::Rivals(body, best))
        FUZZ_CHECK(static_cast<float>(rival.score) >= best);
    return 0;
}
