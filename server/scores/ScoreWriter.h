#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/scores/ScoreStore.h"

namespace server::scores {

/// The one writer: posts queue up and are committed in small groups by one thread, so many
/// players cost one commit. A post's answer turns true only once its group is committed.
class ScoreWriter {
public:
    /// Runs on the writer thread after every successful group, before its posts are answered,
    /// with what the group did to its players.
    using Committed = std::function<void(const std::vector<PlayerChange>& changes)>;

    ScoreWriter(ScoreStore& store, Committed committed, std::size_t groupMax = 256);
    ~ScoreWriter();
    ScoreWriter(const ScoreWriter&) = delete;
    ScoreWriter& operator=(const ScoreWriter&) = delete;

    /// False (at once) after Stop, or when the group's commit fails. Every post of a group
    /// shares one answer, so a commit wakes its posters all at once.
    std::shared_future<bool> Post(game::protocol::PlayerRecord post);
    /// Commits what is queued, then ends the thread.
    void Stop();

private:
    struct Group {
        std::vector<game::protocol::PlayerRecord> posts;
        std::promise<bool> done;
        std::shared_future<bool> answer = done.get_future().share();
    };
    void Run();

    ScoreStore& store;
    Committed committed;
    std::size_t groupMax;
    std::mutex mutex;
    std::condition_variable wake;
    /// Oldest first; only the last one still takes posts.
    std::deque<Group> queue;
    bool stopping = false;
    std::thread thread;
};

}  // namespace server::scores
