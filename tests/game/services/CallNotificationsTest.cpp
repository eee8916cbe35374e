/*
 * Pins down when the reminder left by a launch falls due and what becomes of it afterwards. The
 * fixture points the notification store at a temporary folder and the device clock at its own
 * `now`, so a test moves time by assigning that field. Launch runs the component briefly and
 * destroys it, and the tests then read the stored list through Pending or fire it through ShowDue.
 * Store and clock are global, so they are set before a test and reset after it. The time parser is
 * tested by itself at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/CalendarTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalNotifications.h"
#include "game/services/CallNotifications.h"
#include "support/TempDir.h"

namespace {

using engine::CalendarTime;
using engine::DateTime;
using engine::LocalNotifications;
using game::CallNotifications;

// 5 June 2030 is a Wednesday and 2 June a Sunday; the expected delays depend on these weekdays.
constexpr DateTime kWednesdayEvening{2030, 6, 5, 20, 30, 0};
constexpr DateTime kSundayMorning{2030, 6, 2, 10, 0, 0};

class ReminderTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalNotifications::SetFolder(dir.path());
        // The lambda reads `now` through `this` on every call, so an assignment in a test takes
        // effect at the next read.
        engine::Device::SetClock([this] { return now; });
        scene.MakeCurrent();
    }
    void TearDown() override {
        // The installed clock holds a pointer to this fixture and must not outlive it.
        engine::Device::SetClock({});
        LocalNotifications::SetFolder({});
    }

    // A start of the reminder object with `allowed` days (Sunday first), all at `time`.
    void Launch(const std::vector<bool>& allowed, const std::string& time, bool loop = true) {
        engine::GameObject* object = scene.CreateGameObject("CallNotifications");
        auto* reminder = object->AddComponent<CallNotifications>();
        for (bool allow : allowed)
            reminder->dayOfWeek.push_back({"day", allow, time});
        reminder->loopRemind = loop;
        scene.Step(0.02);
        // The object goes, but its reminder stays in the store, which is what the tests look at.
        scene.Destroy(object);
        scene.Step(0.02);
    }
    long long SecondsAhead(const engine::PendingNotification& n) const {
        return CalendarTime::ToSeconds(n.due) - CalendarTime::ToSeconds(now);
    }

    TempDir dir;
    engine::Scene scene;
    DateTime now = kWednesdayEvening;
};

const std::vector<bool> kEveryDay(7, true);

// The cases share one store without clearing it, so a single pending entry also shows that a
// launch replaces the reminder of the one before.
TEST_F(ReminderTest, TheDelayFollowsTheWeekdayTheAllowedDaysAndTheTime) {
    struct Case {
        DateTime at;
        std::vector<bool> allowed;
        std::string time;
        long long delay;
    };
    const std::vector<bool> saturday{false, false, false, false, false, false, true};
    const std::vector<bool> monday{false, true, false, false, false, false, false};
    // The search starts four days ahead, and the time of day then shifts the result. From
    // Wednesday 20:30 that is Sunday 20:30, and 19:00 is 5400 s earlier; an unreadable time counts
    // as midnight, 73800 s earlier. From Sunday 10:00, 19:00 is 32400 s later.
    const Case cases[] = {
        {kWednesdayEvening, kEveryDay, "19:00", 4 * 86400 - 5400},
        {kWednesdayEvening, kEveryDay, "7:00 PM", 4 * 86400 - 5400},
        {kWednesdayEvening, kEveryDay, "20:30:30", 4 * 86400 + 30},
        {kWednesdayEvening, kEveryDay, "tea time", 4 * 86400 - 73800},
        {kSundayMorning, kEveryDay, "19:00", 4 * 86400 + 32400},
        // Only Saturday: ten days ahead, its index past the list wrapping round the week.
        {kWednesdayEvening, saturday, "19:00", 10 * 86400 - 5400},
        // Only Monday, from a Sunday: none found from the fourth day on, so eight days.
        {kSundayMorning, monday, "19:00", 8 * 86400 + 32400},
    };
    for (const Case& c : cases) {
        now = c.at;
        Launch(c.allowed, c.time);
        const auto pending = LocalNotifications::Pending();
        ASSERT_EQ(pending.size(), 1u) << c.time;
        EXPECT_EQ(SecondsAhead(pending[0]), c.delay) << CalendarTime::Format(c.at) << " " << c.time;
        EXPECT_EQ(pending[0].repeatSeconds, c.delay);
        EXPECT_EQ(pending[0].id, CallNotifications::kId);
    }
}

TEST_F(ReminderTest, TheLaunchAtHalfPastEightLeavesItDueOnSundayAtSeven) {
    Launch(kEveryDay, "19:00");
    const auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(CalendarTime::Format(pending[0].due), "2030-06-09T19:00:00");
}

TEST_F(ReminderTest, TwoLaunchesInADayLeaveOneCountedFromTheSecond) {
    now = {2030, 6, 5, 9, 0, 0};
    Launch(kEveryDay, "19:00");
    now = kWednesdayEvening;
    Launch(kEveryDay, "19:00");
    const auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(SecondsAhead(pending[0]), 4 * 86400 - 5400);
}

TEST_F(ReminderTest, WithoutLoopOneReminderThatDoesNotRepeat) {
    Launch(kEveryDay, "19:00", false);
    auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].repeatSeconds, 0);
    // One second past the due time. With no period to move on by, the entry leaves the list once
    // it is shown.
    now = CalendarTime::FromSeconds(CalendarTime::ToSeconds(pending[0].due) + 1);
    int shown = 0;
    EXPECT_EQ(LocalNotifications::ShowDue([&](const auto&) { return ++shown, true; }), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(LocalNotifications::Pending().empty());
}

TEST_F(ReminderTest, ADueRepeatingReminderIsShownOrLoggedAndMovesOn) {
    Launch(kEveryDay, "19:00");
    const auto before = LocalNotifications::Pending().at(0);
    // Two whole periods and a bit late: shown once, then due at the next period ahead.
    now = CalendarTime::FromSeconds(CalendarTime::ToSeconds(before.due) +
                                    2 * before.repeatSeconds + 10);
    std::vector<std::string> titles;
    const int due = LocalNotifications::ShowDue([&](const engine::PendingNotification& n) {
        titles.push_back(n.title);
        return false;  // no service: logged
    });
    EXPECT_EQ(due, 1);
    EXPECT_EQ(titles, std::vector<std::string>{"Varnolt Run"});
    const auto after = LocalNotifications::Pending().at(0);
    // With a period of 340200 s, `now` is due + 680410 and the next due time is due + 1020600,
    // which leaves 340190 s. Missed periods are skipped, and a callback that returns false does
    // not hold the reminder back.
    EXPECT_EQ(SecondsAhead(after), before.repeatSeconds - 10);
    EXPECT_EQ(LocalNotifications::ShowDue([](const auto&) { return true; }), 0);
}

// The second argument is the delay in seconds: 0 is refused and stores nothing, 1 is accepted.
TEST_F(ReminderTest, DelaysUnderASecondAreRefused) {
    EXPECT_FALSE(LocalNotifications::Schedule(1, 0, "t", "m", {}, true, true, true, "app_icon"));
    EXPECT_TRUE(LocalNotifications::Schedule(2, 1, "t", "m", {}, true, true, true, "app_icon"));
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
    EXPECT_EQ(LocalNotifications::Pending()[0].id, 2);
}

TEST_F(ReminderTest, AMalformedFileIsReportedAndLeftAlone) {
    for (const std::string text : {"{not json", "[{\"id\": 1}]", "{\"id\": 1}"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // ShowDue reads it.
        std::ofstream(LocalNotifications::File()) << text;
        std::string error;
        EXPECT_EQ(LocalNotifications::ShowDue([](const auto&) { return true; }, &error), 0);
        EXPECT_FALSE(error.empty()) << text;
        std::ifstream in(LocalNotifications::File());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
    }
}

TEST(ReminderTimeTest, TimesOfDayReadAsTheyAreWrittenElseMidnight) {
    struct Case {
        const char* text;
        int seconds;
    };
    // In the 12-hour form 12 am is hour 0, so 12:30 am is 30 * 60 = 1800. An hour of 24, 13 with
    // PM, a one-digit minute or a second of 60 spoils the whole text, which gives 0 and not a
    // partly read time.
    const Case cases[] = {
        {"19:00", 68400},    {"7:05", 25500},     {"07:05:09", 25509}, {"7:00 PM", 68400},
        {"12:30 am", 1800},  {"12:00PM", 43200},  {"24:00", 0},        {"13:00 PM", 0},
        {"9:5", 0},          {"", 0},             {"noon", 0},         {"19:00:60", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CallNotifications::ParseTimeOfDay(c.text), c.seconds) << c.text;
}

}  // namespace
