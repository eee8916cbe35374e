// The score server's pool file of missions and challenges (assets/pool.json or the operator's).
#include <optional>
#include <stdexcept>
#include <string>

#include "FuzzInput.h"
#include "server/scores/DailyPool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::chrono;
    std::optional<server::scores::DailyPool> pool;
    try {
        pool = server::scores::DailyPool::Parse(std::string(fuzz::Text(data, size)));
    } catch (const std::runtime_error&) {
        return 0;  // refused with a message: what the server prints before it exits
    }
    FUZZ_CHECK(pool->MissionCount() > 0 && pool->ChallengeCount() > 0);
    // Every day hands out strings the game accepts.
    for (const sys_days day : {sys_days(year{2026} / 12 / 23), sys_days(year{1969} / 1 / 1)}) {
        FUZZ_CHECK(game::protocol::MissionString::Parse(pool->MissionFor(day)));
        FUZZ_CHECK(game::protocol::ChallengeString::Parse(pool->ChallengeFor(day)));
    }
    return 0;
}
