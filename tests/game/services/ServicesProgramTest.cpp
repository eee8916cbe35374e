/*
 * Runs the built game as a separate process and checks what it leaves behind: exit code, output,
 * state dump, preferences, reminders and recordings. Launches within a test share one temporary
 * data folder, so what one run saves is what the next one finds, and --clock sets the date and
 * time of each. Input scripts stand in for the player's taps. The sqlite3 and ffprobe commands
 * have to be installed, since the tests read the saved files through them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

// The game on one kept data folder, as a player's launches on different days would be.
class ServicesProgramTest : public ::testing::Test {
protected:
    ShellRun Varnolt(const std::string& args) {
        // Error output is merged in, so a search of the output finds messages from either stream.
        return Shell(std::string(VARNOLT_BIN_DIR) + "/varnolt --headless --skip-guide --data-dir " +
                     dir.path().string() + " " + args + " 2>&1");
    }
    nlohmann::json Dump() {
        std::ifstream in(dir / "s.json");
        // With exceptions turned off, a missing or broken file gives a discarded value instead of
        // throwing here.
        return nlohmann::json::parse(in, nullptr, false);
    }
    int Keys() { return Dump()["modules"]["totalKey"].get<int>(); }
    std::string KeyClock() {
        // The fixed order puts the minute before the second, so two readings can be compared as
        // plain text.
        return Shell("sqlite3 " + (dir / "data/prefs.db").string() +
                     " \"select value from prefs where key in ('GetKeyMinute','GetKeySecond') "
                     "order by key\"")
            .output;
    }
    std::string KeyVideo(const std::string& clock) {
        return "--clock 2030-06-05T" + clock + " --seconds 26 --dump-state " +
               (dir / "s.json").string() + " --input " + Fixtures() +
               "/free-key-video.txt";
    }
public:
    static std::string Fixtures() {
        // Without the variable, the path is relative and the tests have to be run from the source
        // folder.
        const char* source = std::getenv("VARNOLT_SOURCE_DIR");
        return std::string(source ? source : ".") + "/tests/fixtures/input";
    }

protected:
    TempDir dir;
};

TEST_F(ServicesProgramTest, AFreeKeyVideoPaysOnceAWaitAndNeverWithoutAnAdvert) {
    ASSERT_EQ(Varnolt("--clock 2030-06-05T10:00:00 --frames 400").exitCode, 0);
    ASSERT_EQ(Varnolt(KeyVideo("10:01:00")).exitCode, 0);
    const int first = Keys();
    EXPECT_EQ(first, 1) << "one key for the video";
    const std::string tapped = KeyClock();

    // This launch starts 8 s after the last one's start time, with the wait still running, so the
    // tap must neither pay a key nor move the saved time.
    ASSERT_EQ(Varnolt(KeyVideo("10:01:08")).exitCode, 0);
    EXPECT_EQ(Keys(), first) << "the wait restarted at the tap";
    EXPECT_EQ(KeyClock(), tapped);

    // The stream closes with this statement, so the launch below reads a finished file. It creates
    // no folders, so config has to exist by now.
    std::ofstream(dir / "config/settings.json") << R"({"ads.fillRate": 0})";
    ASSERT_EQ(Varnolt(KeyVideo("10:02:00")).exitCode, 0);
    EXPECT_EQ(Keys(), first) << "no advert, no key";
    EXPECT_NE(KeyClock(), tapped) << "yet the wait restarted";
}

TEST_F(ServicesProgramTest, ALaunchLeavesAReminderThatShowsOnceDue) {
    ASSERT_EQ(Varnolt("--clock 2030-06-05T20:30:00 --frames 400").exitCode, 0);
    std::ifstream in(dir / "data/reminders.json");
    const auto reminders = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(reminders.is_array());
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0]["due"], "2030-06-09T19:00:00");

    const std::string show = std::string(VARNOLT_BIN_DIR) + "/varnolt --show-due-reminders --data-dir " +
                             dir.path().string() + " --clock ";
    // Each call is a new process, so the last one can report 0 only if the one before saved the
    // next due time to the file.
    EXPECT_NE(Shell(show + "2030-06-09T18:59:00 2>&1").output.find("reminders due: 0"),
              std::string::npos);
    const ShellRun due = Shell(show + "2030-06-09T19:00:05 2>&1");
    EXPECT_EQ(due.exitCode, 0);
    EXPECT_NE(due.output.find("reminders due: 1"), std::string::npos) << due.output;
    EXPECT_NE(Shell(show + "2030-06-09T19:00:06 2>&1").output.find("reminders due: 0"),
              std::string::npos)
        << "moved on to its next time";
}

TEST_F(ServicesProgramTest, ABadClockValueStopsBeforeTheGame) {
    for (const char* bad : {"2030-02-30T10:00:00", "2030-06-05 10:00:00", "soon"}) {
        // The quotes keep the value with a space in one argument. The first value has the right
        // form but names a day that does not exist, the second lacks the T, and the third is no
        // date.
        const ShellRun run = Varnolt(std::string("--frames 1 --clock '") + bad + "'");
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_NE(run.output.find("--clock wants"), std::string::npos) << run.output;
    }
}

}  // namespace

namespace {

// Seconds of the video file in the data folder's recordings, and its size, as ffprobe reads it.
struct Probe {
    int files = 0;
    std::string streams;
    double duration = 0;
};

Probe ProbeRecordings(const std::filesystem::path& folder) {
    Probe probe;
    // directory_iterator throws on a missing folder, and here that simply means no recordings.
    if (!std::filesystem::exists(folder))
        return probe;
    // With several files the values of the last one visited remain, so the tests check the count
    // before they read them.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++probe.files;
        const std::string out =
            Shell("ffprobe -v error -of default=noprint_wrappers=1 -show_entries "
                  "stream=width,height:format=duration '" + entry.path().string() + "'")
                .output;
        // This relies on ffprobe printing the stream's lines before the format's, so the text
        // ahead of "duration" is the width and height. The 9 below is the length of "duration=".
        probe.streams = out.substr(0, out.find("duration"));
        const auto at = out.find("duration=");
        if (at != std::string::npos)
            probe.duration = std::stod(out.substr(at + 9));
    }
    return probe;
}

TEST_F(ServicesProgramTest, APausedRecordingReadsBackWithItsSizeAndTheTimeRecorded) {
    const std::string script = Fixtures() + "/record.txt";
    // The screenshot option matters: the last test plays the same script without it and finds no
    // recording.
    ASSERT_EQ(Varnolt("--seconds 11 --screenshot " + (dir / "s.png").string() + " --input " +
                      script).exitCode, 0);
    const Probe probe = ProbeRecordings(dir / "data/recordings");
    ASSERT_EQ(probe.files, 1);
    EXPECT_EQ(probe.streams, "width=480\nheight=800\n");
    EXPECT_NEAR(probe.duration, 4.5, 0.2) << "2 s, a pause, then 2.5 s";
}

TEST_F(ServicesProgramTest, AnExitWhileRecordingLeavesAFinishedFile) {
    // One tap at 4 s starts the recording and nothing stops it, so the exit at 7 s has to finish
    // the file: 7 - 4 = 3 s.
    std::ofstream(dir / "rec.txt") << "4 tap 62 330\n";
    ASSERT_EQ(Varnolt("--seconds 7 --screenshot " + (dir / "s.png").string() + " --input " +
                      (dir / "rec.txt").string()).exitCode, 0);
    const Probe probe = ProbeRecordings(dir / "data/recordings");
    ASSERT_EQ(probe.files, 1);
    EXPECT_NEAR(probe.duration, 3, 0.2);
}

TEST_F(ServicesProgramTest, TheNullRendererRecordsNothing) {
    ASSERT_EQ(Varnolt("--seconds 7 --input " + Fixtures() + "/record.txt").exitCode, 0);
    EXPECT_EQ(ProbeRecordings(dir / "data/recordings").files, 0);
}

}  // namespace
