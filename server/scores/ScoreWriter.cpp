#include "server/scores/ScoreWriter.h"

#include <cstdio>
#include <exception>

namespace server::scores {

ScoreWriter::ScoreWriter(ScoreStore& store, Committed committed, std::size_t groupMax)
    : store(store), committed(std::move(committed)), groupMax(groupMax), thread([this] { Run(); }) {}

ScoreWriter::~ScoreWriter() { Stop(); }

std::future<bool> ScoreWriter::Post(game::protocol::PlayerRecord post) {
    Pending pending{std::move(post), {}};
    std::future<bool> result = pending.done.get_future();
    {
        std::lock_guard lock(mutex);
        if (stopping) {
            pending.done.set_value(false);
            return result;
        }
        queue.push_back(std::move(pending));
    }
    wake.notify_one();
    return result;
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
    std::vector<Pending> group;
    std::vector<game::protocol::PlayerRecord> posts;
    while (true) {
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty())
                return;
            const std::size_t take = std::min(queue.size(), groupMax);
            group.assign(std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.begin() + take));
            queue.erase(queue.begin(), queue.begin() + take);
        }
        posts.clear();
        for (Pending& pending : group)
            posts.push_back(pending.post);
        bool ok = true;
        std::vector<PlayerChange> changes;
        try {
            changes = store.Apply(posts);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "event=commit-failed posts=%zu error=\"%s\"\n", posts.size(), error.what());
            ok = false;
        }
        if (ok && committed)
            committed(changes);
        for (Pending& pending : group)
            pending.done.set_value(ok);
        group.clear();
        if (ok)
            store.Tidy();
    }
}

}  // namespace server::scores
