/*
 * Gathers posts from many threads into groups that one thread commits in order. Post appends under
 * the mutex and returns the group's shared future; Run takes the oldest group, applies it without
 * holding the mutex, and then settles that future, so new posts can queue during a commit.
 */
#include "server/scores/ScoreWriter.h"

#include <cstdio>
#include <exception>

namespace server::scores {

ScoreWriter::ScoreWriter(ScoreStore& store, Committed committed, std::size_t groupMax)
    : store(store), committed(std::move(committed)), groupMax(groupMax), thread([this] { Run(); }) {}

ScoreWriter::~ScoreWriter() { Stop(); }

std::shared_future<bool> ScoreWriter::Post(game::protocol::PlayerRecord post) {
    std::shared_future<bool> answer;
    {
        std::lock_guard lock(mutex);
        if (stopping) {
            std::promise<bool> refused;
            refused.set_value(false);
            return refused.get_future().share();
        }
        // With 256 as the maximum, 257 waiting posts form groups of 256 and 1.
        if (queue.empty() || queue.back().posts.size() >= groupMax)
            queue.emplace_back();
        queue.back().posts.push_back(std::move(post));
        answer = queue.back().answer;
    }
    wake.notify_one();
    return answer;
}

void ScoreWriter::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (thread.joinable())
        thread.join();
}

void ScoreWriter::Run() {
    while (true) {
        Group group;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // Checked instead of `stopping`, so groups still queued at Stop are committed before
            // the thread ends.
            if (queue.empty())
                return;
            group = std::move(queue.front());
            queue.pop_front();
        }
        bool ok = true;
        std::vector<PlayerChange> changes;
        try {
            changes = store.Apply(group.posts);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "event=commit-failed posts=%zu error=\"%s\"\n", group.posts.size(), error.what());
            ok = false;
        }
        // Precedes the answer, so a poster told of success finds the callback's work already done.
        if (ok && committed)
            committed(changes);
        group.done.set_value(ok);
        if (ok)
            store.Tidy();
    }
}

}  // namespace server::scores
