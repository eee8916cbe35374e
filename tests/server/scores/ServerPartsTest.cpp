#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>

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

TEST(ListCacheTest, KeepsABodyUntilTheNextCommit) {
    ListCache cache;
    int builds = 0;
    auto build = [&] { return "body" + std::to_string(++builds); };
    EXPECT_EQ(cache.Get("k", build), "body1");
    EXPECT_EQ(cache.Get("k", build), "body1");
    cache.Refresh();
    EXPECT_EQ(cache.Get("k", build), "body2");
}

TEST(ListCacheTest, ABodyBuiltAcrossACommitIsNotKept) {
    ListCache cache;
    // The commit lands while the list is being read: that list may predate it.
    EXPECT_EQ(cache.Get("k", [&] {
        cache.Refresh();
        return std::string("stale");
    }),
              "stale");
    EXPECT_EQ(cache.Get("k", [] { return std::string("fresh"); }), "fresh");
}

TEST(ListCacheTest, ACommitBuildsTheListsAgainBeforeAnyoneAsks) {
    ListCache cache;
    std::string stored = "Ann";
    cache.Get("k", [&] { return stored; });
    cache.Get("other", [&] { return "other " + stored; });
    stored = "Bob";
    cache.Refresh();
    stored = "not read";
    const auto readerMustNotBuild = [] { return std::string("built by the reader"); };
    EXPECT_EQ(cache.Get("k", readerMustNotBuild), "Bob");
    EXPECT_EQ(cache.Get("other", readerMustNotBuild), "other Bob");
}

TEST(ListCacheTest, ACommitBuildsAgainTheWorldAndTheCountriesItTouched) {
    ListCache cache;
    std::map<std::string, int> builds;
    const auto list = [&](const std::string& key, const std::string& country) {
        return cache.Get(key, [&builds, key] { return key + std::to_string(++builds[key]); }, country);
    };
    list("world", "");
    list("fr", "FR");
    list("de", "DE");
    // A player moving from DE to JP touches both countries, not FR.
    cache.Refresh({"DE", "JP"});
    EXPECT_EQ(list("world", ""), "world2");
    EXPECT_EQ(list("fr", "FR"), "fr1");
    EXPECT_EQ(list("de", "DE"), "de2");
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
        ListCache cache(ListCache::Clock::duration::max(), c.keptMax, c.unreadMax);
        bool failing = false;
        cache.Get("k", [&] {
            if (failing)
                throw std::runtime_error("store gone");
            return std::string("before");
        });
        failing = c.failing;
        cache.Refresh();
        EXPECT_EQ(cache.Get("k", [] { return std::string("after"); }), "after");
    }
}

TEST(ListCacheTest, SharedStoresAgeTheirLists) {
    ListCache cache(ListCache::Clock::duration::zero());
    int builds = 0;
    cache.Get("k", [&] { return std::to_string(++builds); });
    EXPECT_EQ(cache.Get("k", [&] { return std::to_string(++builds); }), "2");
}

TEST(RateLimiterTest, RefillsAtTheRatePerAddress) {
    RateLimiter limiter(2);
    const auto t0 = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
    EXPECT_TRUE(limiter.Allow("a", t0));
    EXPECT_TRUE(limiter.Allow("a", t0));
    EXPECT_FALSE(limiter.Allow("a", t0));
    EXPECT_TRUE(limiter.Allow("b", t0));  // another address has its own
    EXPECT_TRUE(limiter.Allow("a", t0 + std::chrono::milliseconds(500)));
    EXPECT_FALSE(limiter.Allow("a", t0 + std::chrono::milliseconds(500)));
    EXPECT_TRUE(RateLimiter(0).Allow("a", t0));
    RateLimiter slow(0.5);  // below one a second still lets one through
    EXPECT_TRUE(slow.Allow("a", t0));
    EXPECT_FALSE(slow.Allow("a", t0 + std::chrono::seconds(1)));
    EXPECT_TRUE(slow.Allow("a", t0 + std::chrono::seconds(2)));
}

namespace {

class RecordingStore : public ScoreStore {
public:
    std::set<std::string> Apply(const std::vector<PlayerRecord>& posts) override {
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
    RecordingStore store;
    std::atomic<int> commits{0};
    ScoreWriter writer(store, [&](const std::set<std::string>&) { ++commits; });
    std::vector<std::future<bool>> done;
    for (int i = 0; i < 100; ++i)
        done.push_back(writer.Post(PlayerRecord{}));
    for (auto& result : done)
        EXPECT_TRUE(result.get());
    EXPECT_EQ(store.committed.load(), 100);
    EXPECT_GE(commits.load(), 1);

    store.failing = true;
    EXPECT_FALSE(writer.Post(PlayerRecord{}).get());
    writer.Stop();
    EXPECT_FALSE(writer.Post(PlayerRecord{}).get());
}
