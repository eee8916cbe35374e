/*
 * Checks the text format of input scripts and how InputScriptPlayer turns the parsed events into
 * pointer and key input, frame by frame. Parsing either yields all events or an error with its
 * line number and no events. Play parses a script, drives the player with evenly spaced frames and
 * returns what a Recorder received, so tests can compare exact frame numbers. An event starts on
 * the first frame that reaches its time, but waits while the screen takes no input.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/InputScript.h"
#include "support/TempDir.h"

namespace {

using engine::ScriptEvent;
using Verb = ScriptEvent::Verb;
using Phase = engine::ScriptSink::Phase;

struct BadLine {
    const char* script;
    int line;
    const char* says;  // part of the reason
};

class MalformedScript : public ::testing::TestWithParam<BadLine> {};

TEST_P(MalformedScript, IsRefusedNamingItsLine) {
    const BadLine& c = GetParam();
    // The key lookup is passed in, so an unknown key name is found while parsing and gets a line
    // number like other errors.
    const engine::ScriptParse parse = engine::ParseInputScript(c.script, engine::ScancodeFromName);
    EXPECT_FALSE(parse.ok()) << c.script;
    EXPECT_EQ(parse.errorLine, c.line) << c.script;
    EXPECT_NE(parse.error.find(c.says), std::string::npos) << parse.error;
    // A script is refused as a whole: the second case has a valid tap before its bad line, and
    // that tap must not survive.
    EXPECT_TRUE(parse.events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedScript,
    ::testing::Values(BadLine{"3 swipe sideways", 1, "sideways"},
                      BadLine{"# ok\n1 tap 10 10\nsoon tap 1 1", 3, "time in seconds"},
                      BadLine{"2 back\n1 back", 2, "time goes back"},
                      BadLine{"-1 back", 1, "time in seconds"},
                      BadLine{"1", 1, "verb"},
                      BadLine{"1 jump", 1, "unknown verb"},
                      BadLine{"1 tap 10", 1, "tap X Y"},
                      BadLine{"1 tap 10 20 30", 1, "tap X Y"},
                      BadLine{"1 tap x 20", 1, "numbers"},
                      BadLine{"1 tap 481 20", 1, "0-480"},
                      BadLine{"1 tap 20 801", 1, "0-800"},
                      BadLine{"1 swipe", 1, "swipe left"},
                      BadLine{"1 key", 1, "key NAME"},
                      BadLine{"1 key NoSuchKey", 1, "NoSuchKey"},
                      BadLine{"1 doubletap 3", 1, "doubletap"},
                      BadLine{"1 back now", 1, "back"},
                      BadLine{"1e999 back", 1, "time in seconds"},
                      BadLine{"nan back", 1, "time in seconds"}));

// The text mixes a trailing comment, leading spaces, a tab, a CRLF ending and a last line without
// a newline. Its eight lines hold six events.
TEST(InputScript, ReadsEveryVerbWithCommentsBlankLinesAndEqualTimes) {
    const char* text =
        "# the menu\n"
        "\n"
        "6 tap 240 400   # play\n"
        "  10\tswipe left\n"
        "11 key Right\n"
        "11 key Space\r\n"
        "12.5 doubletap\n"
        "13 back";
    const engine::ScriptParse parse = engine::ParseInputScript(text, engine::ScancodeFromName);
    ASSERT_TRUE(parse.ok()) << parse.error;
    ASSERT_EQ(parse.events.size(), 6u);
    const std::vector<Verb> verbs = {Verb::tap, Verb::swipe, Verb::key,
                                     Verb::key, Verb::doubletap, Verb::back};
    for (std::size_t i = 0; i < verbs.size(); ++i)
        EXPECT_EQ(parse.events[i].verb, verbs[i]) << i;
    EXPECT_DOUBLE_EQ(parse.events[0].seconds, 6);
    EXPECT_EQ(parse.events[0].point, engine::Vector2(240, 400));
    // The comment and the blank line above are counted, so messages match what an editor shows.
    EXPECT_EQ(parse.events[0].line, 3);
    EXPECT_EQ(parse.events[1].direction, ScriptEvent::Direction::left);
    EXPECT_EQ(parse.events[2].scancode, 79);  // SDL_SCANCODE_RIGHT
    EXPECT_EQ(parse.events[3].scancode, 44);  // SDL_SCANCODE_SPACE
    EXPECT_DOUBLE_EQ(parse.events[4].seconds, 12.5);
    EXPECT_EQ(parse.events[5].line, 8);
}

TEST(InputScript, FileErrorsNameTheFileAndLine) {
    TempDir dir;
    std::ofstream(dir / "bad.txt") << "1 tap 1 1\n3 swipe sideways\n";
    const engine::ScriptParse bad = engine::LoadInputScript(dir / "bad.txt");
    EXPECT_NE(bad.error.find((dir / "bad.txt").string() + ":2:"), std::string::npos) << bad.error;
    // The second path is a folder; it must fail with its name like a missing file and not pass as
    // an empty script.
    for (const auto& path : {dir / "missing.txt", dir.path()}) {
        const engine::ScriptParse missing = engine::LoadInputScript(path);
        EXPECT_FALSE(missing.ok()) << path;
        EXPECT_NE(missing.error.find(path.string()), std::string::npos) << missing.error;
    }
    std::ofstream(dir / "empty.txt");
    // A script without events is valid.
    EXPECT_TRUE(engine::LoadInputScript(dir / "empty.txt").ok());
}

// Records what each frame receives.
struct Recorder : engine::ScriptSink {
    struct Entry {
        int frame;
        bool pointer;
        Phase phase;
        engine::Vector2 point;
        int scancode;
    };
    int frame = 0;
    std::vector<Entry> entries;
    void Pointer(Phase phase, engine::Vector2 p) override {
        entries.push_back({frame, true, phase, p, 0});
    }
    // Key presses use the same phases as the pointer, with a zero point, so one list keeps the
    // order of both kinds.
    void Key(int scancode, bool down) override {
        entries.push_back({frame, false, down ? Phase::down : Phase::up, {}, scancode});
    }
    // Frames before this one show a screen that takes no input (a loading screen).
    int firstFrameTakingInput = 0;
    bool TakesInput() const override { return frame >= firstFrameTakingInput; }
};

// Frames are numbered from 1 and frame n happens at n times frameSeconds. The player must be
// finished at the end, so callers have to pass enough frames for the last release.
std::vector<Recorder::Entry> Play(const char* script, int frames, double frameSeconds = 0.5,
                                  int firstFrameTakingInput = 0) {
    engine::ScriptParse parse = engine::ParseInputScript(script, engine::ScancodeFromName);
    EXPECT_TRUE(parse.ok()) << parse.error;
    engine::InputScriptPlayer player(std::move(parse.events));
    Recorder sink;
    sink.firstFrameTakingInput = firstFrameTakingInput;
    for (sink.frame = 1; sink.frame <= frames; ++sink.frame)
        player.Frame(sink.frame * frameSeconds, sink);
    EXPECT_TRUE(player.finished());
    return sink.entries;
}

TEST(InputScriptPlayer, EventStartsAtTheFirstFrameReachingItsTime) {
    // Frames at 0.5 s, 1.0 s, 1.5 s: the 0.7 s tap presses on the second, releases on the third.
    const auto e = Play("0.7 tap 100 200", 4);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].frame, 2);
    EXPECT_EQ(e[0].phase, Phase::down);
    EXPECT_EQ(e[0].point, engine::Vector2(100, 200));
    EXPECT_EQ(e[1].frame, 3);
    EXPECT_EQ(e[1].phase, Phase::up);
}

TEST(InputScriptPlayer, SwipeMovesFortyUnitsOnThreeFramesThenReleases) {
    const auto e = Play("0 swipe up", 6);
    // The press is on frame 1, the moves are on frames 2 to 4 and the release is on frame 5. The
    // last move ends at y 400 - 120 = 280.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].phase, Phase::down);
    EXPECT_EQ(e[0].point, engine::Vector2(240, 400));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(e[i].phase, Phase::move);
        EXPECT_EQ(e[i].frame, 1 + i);
        EXPECT_EQ(e[i].point, engine::Vector2(240, 400 - 40.0f * i));  // y grows downwards
    }
    EXPECT_EQ(e[4].phase, Phase::up);
    EXPECT_EQ(e[4].frame, 5);
}

TEST(InputScriptPlayer, DoubleTapTapsTwiceSixFramesApart) {
    const auto e = Play("0 doubletap", 10, 1.0 / 60);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].phase, Phase::down);
    EXPECT_EQ(e[1].phase, Phase::up);
    EXPECT_EQ(e[2].phase, Phase::down);
    // The presses fall on frames 1 and 7, with releases on frames 2 and 8.
    EXPECT_EQ(e[2].frame - e[0].frame, 6);
    EXPECT_EQ(e[3].frame, e[2].frame + 1);
    for (const auto& entry : e)
        EXPECT_EQ(entry.point, engine::Vector2(240, 400));
}

TEST(InputScriptPlayer, KeyGoesUpNextFrameAndBackIsEscape) {
    const auto e = Play("0 key Left\n0 back", 3);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].scancode, 80);
    EXPECT_EQ(e[1].scancode, 41);  // Escape, the desktop's back key
    EXPECT_EQ(e[0].frame, 1);
    // Both lines have the same time, so the two keys are down together; neither waits for the
    // other's release.
    EXPECT_EQ(e[1].frame, 1);
    EXPECT_EQ(e[2].frame, 2);
    EXPECT_EQ(e[2].phase, Phase::up);
    EXPECT_EQ(e[3].phase, Phase::up);
}

TEST(InputScriptPlayer, EventsLateForALongFrameAllStartOnIt) {
    // One 5-second frame covers three events: they start together, in script order.
    const auto e = Play("1 key A\n2 key B\n3 key C", 2, 5);
    // At 5 s all three events are due, giving three presses on frame 1 and their releases on frame
    // 2.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].scancode, 4);
    EXPECT_EQ(e[1].scancode, 5);
    EXPECT_EQ(e[2].scancode, 6);
    EXPECT_EQ(e[2].frame, 1);
}

TEST(InputScriptPlayer, EventsDueOnAScreenTakingNoInputWaitForOneThatDoes) {
    // Frames at 0.5 s each; nothing takes input before frame 5 (2.5 s). The tap due at 1 s
    // presses on frame 5; the swipe held with it starts once the tap has been released; the key
    // due after the wait keeps its own time.
    const auto e = Play("1 tap 240 400\n2 swipe left\n6 key A", 14, 0.5, 5);
    // Two entries for the tap, five for the swipe and two for the key. The swipe takes frames 7 to
    // 11, which ends just before the key is due on frame 12.
    ASSERT_EQ(e.size(), 9u);
    EXPECT_EQ(e[0].frame, 5);
    EXPECT_EQ(e[0].phase, Phase::down);
    EXPECT_EQ(e[1].frame, 6);
    EXPECT_EQ(e[1].phase, Phase::up);
    EXPECT_EQ(e[2].frame, 7);  // the swipe presses after the tap is done
    EXPECT_EQ(e[2].phase, Phase::down);
    EXPECT_EQ(e[6].frame, 11);  // and releases four frames later
    EXPECT_EQ(e[6].phase, Phase::up);
    // At 0.5 s a frame, frame 12 is 6 s: the earlier wait does not shift events that were not yet
    // due.
    EXPECT_EQ(e[7].frame, 12);  // 6 s, its own time
    EXPECT_EQ(e[7].phase, Phase::down);
    EXPECT_EQ(e[7].scancode, 4);
}

TEST(InputScriptPlayer, AScreenTakingNoInputOnlyDelaysNeverDrops) {
    const auto e = Play("0 key A\n0 key B", 30, 0.5, 20);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].scancode, 4);
    EXPECT_EQ(e[0].frame, 20);
    EXPECT_EQ(e[2].scancode, 5);
    // Key A is down on frame 20 and up on 21, so B starts on 22. Events that had to wait run one
    // after another, unlike those that simply share a frame.
    EXPECT_EQ(e[2].frame, 22);
}

}  // namespace
