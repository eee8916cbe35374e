/*
 * Checks the parts behind the score server one at a time: hashing device ids, caching lists,
 * limiting request rates and writing posts in groups. The cache tests hand in build functions that
 * count their runs or return telling names, so a body shows which build it came from. The rate
 * tests pass in made-up time points instead of waiting. The writer tests put a fake store behind a
 * ScoreWriter; one fake blocks inside its first commit, which fixes how the later posts are
 * grouped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <map>
#include <stdexcept>
#include <thread>

#include "server/scores/DeviceHash.h"
#include "server/scores/ListCache.h"
#include "server/scores/RateLimiter.h"
#include "server/scores/ScoreWriter.h"

using namespace server::scores;
using game::protocol::PlayerRecord;

TEST(DeviceHashTest, IsTheSha256OfTheId) {
    EXPECT_EQ(DeviceHash::Of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(DeviceHash::Of(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

namespace {

using game::protocol::PlayerRow;
using Order = ListReach::Order;

// A list of one row, so its body shows which build it came from.
std::vector<PlayerRow> One(const std::string& name, std::int64_t score = 1) { return {{name, "Null", score, 1}}; }

const ListReach kWorld{Order::best, "", 30};

}  // namespace

TEST(ListCacheTest, KeepsABodyUntilTheNextCommit) {
    ListCache cache;
    int builds = 0;
    // The counter goes up inside the build, so body1 twice means the second Get ran no build.
    auto build = [&] { return One("body" + std::to_string(++builds)); };
    EXPECT_EQ(cache.Get("k", build, kWorld), "body1;Null;1");
    EXPECT_EQ(cache.Get("k", build, kWorld), "body1;Null;1");
    cache.Refresh();
    EXPECT_EQ(cache.Get("k", build, kWorld), "body2;Null;1");
}

TEST(ListCacheTest, ABodyBuiltAcrossACommitIsNotKept) {
    ListCache cache;
    // The commit lands while the list is being read: that list may predate it.
    EXPECT_EQ(cache.Get(
                  "k",
                  [&] {
                      // Calls back into the cache from inside Get, so Get must not hold a lock
                      // that Refresh takes while it runs a build.
                      cache.Refresh();
                      return One("stale");
                  },
                  kWorld),
              "stale;Null;1");
    // Had the overlapped body been kept, this would answer "stale"; only the caller that built it
    // gets it.
    EXPECT_EQ(cache.Get("k", [] { return One("fresh"); }, kWorld), "fresh;Null;1");
}

TEST(ListCacheTest, ACommitBuildsTheListsAgainBeforeAnyoneAsks) {
    ListCache cache;
    std::string stored = "Ann";
    // Both builds read stored by reference, so each body tells what it held when the build ran.
    cache.Get("k", [&] { return One(stored); }, kWorld);
    cache.Get("other", [&] { return One("other" + stored); }, kWorld);
    stored = "Bob";
    cache.Refresh();
    // Set after Refresh returns: a list built any later than that could not say Bob.
    stored = "not read";
    const auto readerMustNotBuild = [] { return One("built by the reader"); };
    EXPECT_EQ(cache.Get("k", readerMustNotBuild, kWorld), "Bob;Null;1");
    EXPECT_EQ(cache.Get("other", readerMustNotBuild, kWorld), "otherBob;Null;1");
}

TEST(ListCacheTest, ACommitBuildsAgainOnlyTheListsItCanHaveChanged) {
    // Two-row lists: FR full (scores 500, 300), DE holding one player, the race list full
    // (wins 5, 2); the world full (900, 500).
    struct Case {
        const char* what;
        PlayerChange change;
        bool fr, de, race, world;
    };
    // A standing holds country, score, wins and whether the player races. 100 lies under the last
    // row of FR (300) and of the world (500), so it touches neither list.
    const Standing frLow{"FR", 100, 0, false};
    // A change pairs the standing before, nullopt for a new player, with the one after, and either
    // can touch a list. The player leaving FR with 500 touches FR by the old standing, above its
    // last 300, and the world by a tie with its last 500. Ties count as possible changes.
    const Case cases[] = {
        {"a new player below every full list", {std::nullopt, frLow}, false, false, false, false},
        {"a new player tying the last of FR", {std::nullopt, {"FR", 300, 0, false}}, true, false, false, false},
        {"a player climbing into FR and the world", {frLow, {"FR", 600, 0, false}}, true, false, false, true},
        {"anyone joining the short DE list", {std::nullopt, {"DE", 1, 0, false}}, false, true, false, false},
        {"a player of the FR list leaving for JP", {Standing{"FR", 500, 0, false}, {"JP", 500, 0, false}}, true,
         false, false, true},
        {"a racer with too few wins", {std::nullopt, {"JP", 1, 1, true}}, false, false, false, false},
        {"a racer reaching the race list", {Standing{"JP", 1, 1, true}, {"JP", 1, 2, true}}, false, false, true,
         false},
        {"wins without racing do not count", {std::nullopt, {"JP", 1, 9, false}}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListCache cache;
        std::map<std::string, int> builds;
        const auto list = [&](const std::string& key, std::vector<PlayerRow> rows, const ListReach& reach) {
            // Copies key and rows, because the cache may run this build again in Refresh, when the
            // arguments of this call are gone.
            return cache.Get(key, [&builds, key, rows] { ++builds[key]; return rows; }, reach);
        };
        const auto all = [&] {
            list("fr", {{"A", "Null", 500, 1}, {"B", "Null", 300, 2}}, {Order::best, "FR", 2});
            list("de", {{"C", "Null", 50, 1}}, {Order::best, "DE", 2});
            list("race", {{"D", "Null", 5, 1}, {"E", "Null", 2, 2}}, {Order::wins, "", 2});
            list("world", {{"F", "Null", 900, 1}, {"A", "Null", 500, 2}}, {Order::best, "", 2});
        };
        all();
        cache.Refresh({c.change});
        all();
        // 1 means the first build still served the second round; 2 means the list was built anew,
        // in Refresh or by the second Get.
        EXPECT_EQ(builds["fr"], c.fr ? 2 : 1);
        EXPECT_EQ(builds["de"], c.de ? 2 : 1);
        EXPECT_EQ(builds["race"], c.race ? 2 : 1);
        EXPECT_EQ(builds["world"], c.world ? 2 : 1);
    }
}

TEST(ListCacheTest, ListsThatFailOrGoUnreadAreForgotten) {
    struct Case {
        const char* what;
        std::size_t keptMax;
        ListCache::Clock::duration unreadMax;
        bool failing;
    };
    const Case cases[] = {
        {"its build fails after the commit", 128, std::chrono::hours(1), true},
        {"nobody read it lately", 128, ListCache::Clock::duration::zero(), false},
        {"too many lists are kept", 0, std::chrono::hours(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The age limit is out of reach, so only the limit or failure named by the case can drop
        // the list.
        ListCache cache(ListCache::Clock::duration::max(), c.keptMax, c.unreadMax);
        bool failing = false;
        cache.Get(
            "k",
            [&] {
                // Read at each run: false during the first Get, true in the failing case once
                // Refresh builds again. Refresh has to swallow the throw, or the test would end
                // there.
                if (failing)
                    throw std::runtime_error("store gone");
                return One("before");
            },
            kWorld);
        failing = c.failing;
        cache.Refresh();
        EXPECT_EQ(cache.Get("k", [] { return One("after"); }, kWorld), "after;Null;1");
    }
}

TEST(ListCacheTest, ACommitBuildsAgainAnAgedListItCannotHaveChanged) {
    // Commits may follow each other faster than a reader builds a list; the writer keeps it.
    ListCache cache(std::chrono::milliseconds(20));
    int builds = 0;
    cache.Get("k", [&] { return One("b", ++builds); }, {Order::best, "FR", 30});
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    // A DE player cannot enter an FR list, so only its age, 40 ms against a limit of 20, can cause
    // the second build.
    cache.Refresh({PlayerChange{std::nullopt, {"DE", 1, 0, false}}});
    // No second Get was made, so the build must have run inside Refresh.
    EXPECT_EQ(builds, 2);
}

TEST(ListCacheTest, SharedStoresAgeTheirLists) {
    // With a maximum age of zero a kept body is too old at once, so the second Get builds without
    // any Refresh.
    ListCache cache(ListCache::Clock::duration::zero());
    int builds = 0;
    cache.Get("k", [&] { return One("b", ++builds); }, kWorld);
    EXPECT_EQ(cache.Get("k", [&] { return One("b", ++builds); }, kWorld), "b;Null;2");
}

TEST(RateLimiterTest, RefillsAtTheRatePerAddress) {
    RateLimiter limiter(2);
    const auto t0 = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
    EXPECT_TRUE(limiter.Allow("a", t0));
    EXPECT_TRUE(limiter.Allow("a", t0));
    EXPECT_FALSE(limiter.Allow("a", t0));
    EXPECT_TRUE(limiter.Allow("b", t0));  // another address has its own
    // Half a second at 2 a second gives back one permit; this call spends it and the next is
    // refused.
    EXPECT_TRUE(limiter.Allow("a", t0 + std::chrono::milliseconds(500)));
    EXPECT_FALSE(limiter.Allow("a", t0 + std::chrono::milliseconds(500)));
    EXPECT_TRUE(RateLimiter(0).Allow("a", t0));
    RateLimiter slow(0.5);  // below one a second still lets one through
    EXPECT_TRUE(slow.Allow("a", t0));
    // One second at 0.5 a second gives half a permit. The refusal must not lose that half, as the
    // call at two seconds needs both halves.
    EXPECT_FALSE(slow.Allow("a", t0 + std::chrono::seconds(1)));
    EXPECT_TRUE(slow.Allow("a", t0 + std::chrono::seconds(2)));
}

namespace {

// Counts posts in memory and fails on demand. The fields are atomic because the test uses them
// while the writer may be calling Apply on its own thread.
class RecordingStore : public ScoreStore {
public:
    std::vector<PlayerChange> Apply(const std::vector<PlayerRecord>& posts) override {
        // Throws before counting, so a failed group adds nothing to committed.
        if (failing)
            throw std::runtime_error("disk full");
        committed += static_cast<int>(posts.size());
        return {};
    }
    std::vector<game::protocol::PlayerRow> BestScores(std::string_view, int) override { return {}; }
    std::vector<game::protocol::PlayerRow> MostWins(int) override { return {}; }
    bool Shared() const override { return false; }

    std::atomic<bool> failing{false};
    std::atomic<int> committed{0};
};

}  // namespace

TEST(ScoreWriterTest, APostIsDoneOnlyOnceCommitted) {
    // Declared before the writer, like commits, so both outlive it: the writer uses the store and
    // the callback until it is destroyed.
    RecordingStore store;
    std::atomic<int> commits{0};
    ScoreWriter writer(store, [&](const std::vector<PlayerChange>&) { ++commits; });
    std::vector<std::shared_future<bool>> done;
    for (int i = 0; i < 100; ++i)
        done.push_back(writer.Post(PlayerRecord{}));
    for (auto& result : done)
        EXPECT_TRUE(result.get());
    EXPECT_EQ(store.committed.load(), 100);
    // Posts may share a commit, so 100 posts give anything from 1 to 100 calls. The callback must
    // have run before the answers came, or this could still see 0.
    EXPECT_GE(commits.load(), 1);

    store.failing = true;
    EXPECT_FALSE(writer.Post(PlayerRecord{}).get());
    writer.Stop();
    // A post after Stop must still get an answer, or get() would block for good.
    EXPECT_FALSE(writer.Post(PlayerRecord{}).get());
}

namespace {

// Holds its first commit until let go, so later posts queue up behind it; a group holding
// a post named "bad" fails.
class GatedStore : public RecordingStore {
public:
    std::vector<PlayerChange> Apply(const std::vector<PlayerRecord>& posts) override {
        {
            std::unique_lock lock(mutex);
            entered = true;
            changed.notify_all();
            // Waiting releases the mutex, so WaitEntered and Open can take it meanwhile. open
            // stays true, so later commits pass straight through.
            changed.wait(lock, [this] { return open; });
            // Noted before the check for "bad", so groups that fail are listed too.
            sizes.push_back(posts.size());
        }
        for (const PlayerRecord& post : posts)
            if (post.name == "bad")
                throw std::runtime_error("constraint failed");
        return std::vector<PlayerChange>(posts.size());
    }
    void WaitEntered() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return entered; });
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, open = false;
    std::vector<std::size_t> sizes;
};

PlayerRecord Named(const std::string& name) {
    PlayerRecord post;
    post.name = name;
    return post;
}

}  // namespace

TEST(ScoreWriterTest, WaitingPostsGoInGroupsOfAtMostTheMaximumEachAnsweredForItself) {
    GatedStore store;
    ScoreWriter writer(store, nullptr, 3);
    const auto first = writer.Post(Named("first"));
    // Makes sure the first post is already in a commit of its own; otherwise it could share a
    // group with "a" and shift the ones after it.
    store.WaitEntered();
    // Queued behind the first commit: groups of three, the second holding the failing post.
    const char* names[] = {"a", "b", "c", "d", "bad", "e", "f"};
    std::vector<std::shared_future<bool>> answers;
    for (const char* name : names)
        answers.push_back(writer.Post(Named(name)));
    store.Open();
    EXPECT_TRUE(first.get());
    // The groups are a b c, then d bad e, then f. One bad post fails its whole group, so d and e
    // get false as well, while f is unaffected.
    const bool expected[] = {true, true, true, false, false, false, true};
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(answers[i].get(), expected[i]) << names[i];
    // sizes is read without the mutex, so the writer is stopped first.
    writer.Stop();
    EXPECT_EQ(store.sizes, (std::vector<std::size_t>{1, 3, 3, 1}));
}
