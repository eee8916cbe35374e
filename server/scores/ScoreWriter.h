#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/scores/ScoreStore.h"

namespace server::scores {

/// The one writer: posts queue up and are committed in small groups by one thread, so many
/// players cost one commit. A post's future turns true only once its group is committed.
class ScoreWriter {
public:
    /// Runs on the writer thread after every successful group, before its posts are answered,
    /// with what the group did to its players.
    using Committed = std::function<void(const std::vector<PlayerChange>& changes)>;

    ScoreWriter(ScoreStore& store, Committed committed, std::size_t groupMax = 256);
    ~ScoreWriter();
    ScoreWriter(const ScoreWriter&) = delete;
    ScoreWriter& operator=(const ScoreWriter&) = delete;

    /// False (at once) after Stop, or when the group's commit fails.
    std::future<bool> Post(game::protocol::PlayerRecord post);
    /// Commits what is queued, then ends the thread.
    void Stop();

private:
    struct Pending {
        game::protocol::PlayerRecord post;
        std::promise<bool> done;
    };
    void Run();

    ScoreStore& store;
    Committed committed;
    std::size_t groupMax;
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Pending> queue;
    bool stopping = false;
    std::thread thread;
};

}  // namespace server::scores
